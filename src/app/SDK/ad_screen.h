// What the video-ad wrapper puts on the screen: the busy spinner shown while a video is fetched and the one-button
// message box. The game's form draws them on the running scene; tests record them instead.
#pragma once

#include <functional>
#include <string>

class AdScreen {
public:
    virtual ~AdScreen() = default;

    virtual void showBusySpinner() = 0;
    // Nothing when no spinner is shown.
    virtual void removeBusySpinner() = 0;
    // The message box: confirm runs `okFunc` when given; either button closes it.
    virtual void showTips(const std::string& text, std::function<void()> okFunc) = 0;
};

// The game's screen: the spinner is the battle interface's busy layer over the running scene, the message box the
// game's TipsBox.
class GameAdScreen final : public AdScreen {
public:
    void showBusySpinner() override;
    void removeBusySpinner() override;
    void showTips(const std::string& text, std::function<void()> okFunc) override;
};
