// What the service centre needs of the scene-based video-ad service and of the busy spinner, on the one path that
// reaches them (iOS with video ads switched on): the scene-based ad wrapper is the game's own port.
#pragma once

#include <functional>
#include <optional>
#include <string>

class VideoAdPort {
public:
    virtual ~VideoAdPort() = default;

    // False when the service is off on this platform; no app id means the built-in one.
    virtual bool initialize(const std::optional<std::string>& appId) = 0;
    // Replaces the function run once a video was watched to its end.
    virtual bool awardCallback(std::function<void()> award) = 0;
    virtual bool showAdWithSceneType(std::optional<int> sceneType) = 0;
    virtual void showBusySpinner() = 0;
};
