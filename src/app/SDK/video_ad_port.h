// What the service centre needs of the scene-based video-ad service and of the busy spinner, on the one path that
// reaches them (iOS with video ads switched on). The video-ad wrapper's owner provides it; without one that path
// shows nothing.
#pragma once

#include <functional>
#include <string>

class VideoAdPort {
public:
    virtual ~VideoAdPort() = default;

    virtual void initialize(const std::string& appId) = 0;
    // Replaces the function run once a video was watched to its end.
    virtual void awardCallback(std::function<void()> award) = 0;
    virtual void showAdWithSceneType(int sceneType) = 0;
    virtual void showBusySpinner() = 0;
};
