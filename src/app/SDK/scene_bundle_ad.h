// The game's door to the scene-based video-ad service (iOS only): asks for an ad by scene, turns the service's
// events into one-shot award, start and close callbacks, and takes the busy spinner away or explains in a message
// box when no video comes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/SDK/ad_screen.h"
#include "app/SDK/final_singleton.h"
#include "app/SDK/platform_switch.h"
#include "app/SDK/sdk_settings.h"
#include "app/SDK/video_ad_port.h"

class SceneBundleAd final : public FinalSingleton<SceneBundleAd>, public VideoAdPort {
public:
    static constexpr std::string_view kNewRefusal = "use getInstance to get this class's instance";
    static constexpr PlatformSwitch kSwitch{PlatformSwitch::kIos};
    static constexpr const char* kNoVideo = "暂无视频，请稍后再试";
    static constexpr const char* kInitFailed = "初始化失败，尝试重新加载";

    explicit SceneBundleAd(Key) {}

    /* OPERATIONS: each returns false at once, calling nothing, while the platform switch is off */
    bool initialize(const std::optional<std::string>& appId = std::nullopt) override;
    bool preload();
    bool showAd(const std::string& sceneID, bool needTip = true);
    // 1 (or none) free pearls, 2 free vitality, any other the interstitial, which shows no message.
    bool showAdWithSceneType(std::optional<int> sceneType = std::nullopt) override;
    bool awardCallback(std::function<void()> func) override;
    bool startCallback(std::function<void()> func);
    bool closeCallback(std::function<void()> func);
    void showBusySpinner() override;

    // What the service reports, by event name; unknown names do nothing.
    void handleEvent(const std::string& handleEvent);

    /* SET-UP: both must outlive their use; nullptr restores the game's own */
    void setScreen(AdScreen* screen);
    void setSettings(const SdkSettings* settings);

    /* MODULE STATE */
    int debug = 0;  // 1: the service's debug mode and its test view in place of the ad
    bool initState = true;

private:
    // A video that ends without its completion event takes its award callback with it, so a later completion
    // (an interstitial's, which sets none) cannot grant an earlier, unearned reward.
    void dropAward() { _award = nullptr; }
    static void callOnce(std::function<void()>& callback);
    AdScreen& screen() const;
    const SdkSettings& settings() const;

    std::function<void()> _award;
    std::function<void()> _start;
    std::function<void()> _close;
    AdScreen* _screen = nullptr;
    const SdkSettings* _settings = nullptr;
};

// The global function the native service calls with each event name.
void receiveSceneAdHandleEvent(const std::string& handleEvent);
