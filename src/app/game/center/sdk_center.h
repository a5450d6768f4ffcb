// The one object through which the game reaches the phone's native services: the analytics records of play, the
// rewarded-video entry, and the distribution channel's bridge (exit dialog, more-games page, pre-exit calls). It
// decides per platform and switch whether anything is sent; on the desktop every service is off.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/SDK/sdk_settings.h"
#include "native/native_bridge.h"

class AnalyticsHelper;
class ChannelInterface;
class VideoAdPort;

class SdkCenter {
public:
    /* TYPES */
    // The build's service switches; the shipped build has analytics on and video ads off.
    struct Switches {
        bool openSdk = true;
        bool openAdSdk = false;
        int channelSdkType = 1;  // above 0: the channel aggregator's bridge is used on Android
    };
    // Raises a typed prompt by tip id; the default raises a TipPanel where one can be shown.
    using PromptFn = std::function<void(int tipId)>;

    static constexpr int kNoVideoTip = 74;
    static constexpr int kFreePearlsScene = 1;
    static constexpr int kInterstitialScene = 3;

    /* CONSTRUCTION: sets up the services of the platform the device reports; an unknown platform throws
       std::runtime_error "undefine platform : <name>". The port and the settings must outlive the centre. */
    SdkCenter();
    SdkCenter(const Switches& switches, const SdkSettings& settings, VideoAdPort* adPort = nullptr,
              PromptFn prompt = {});
    ~SdkCenter();
    SdkCenter(const SdkCenter&) = delete;
    SdkCenter& operator=(const SdkCenter&) = delete;

    /* ANALYTICS RECORDS: only with services on and on iOS or Android */
    void intoLv(int lv) const;
    void gameFinish(int lv, int stars) const;
    void buyGoods(int id, int num, int price) const;
    void levelUp(int lv, int price) const;
    void buyDress(int id, int price) const;
    void useItem(int id, int num) const;

    /* VIDEO ADS */
    // `callback` grants the reward and runs at most once, after a video watched to its end; with video ads off,
    // or on Android, prompt 74 shows instead and it never runs. No scene type means free pearls.
    void playAdVideo(std::function<void()> callback, std::optional<int> sceneType = std::nullopt) const;
    void playAdInterstitial() const;
    void initAdVideo() const;
    void initSceneAdVideo() const;

    /* CHANNEL */
    void channelViewMoreGames() const;
    bool IsPortalChannel() const;
    bool IsCarrierChannel() const;
    void portalRecycle(const native::BridgeCallback& cb) const;
    void carrierRecycle(const native::BridgeCallback& cb) const;

    // The analytics name of a goods id (14: the revival); nothing outside the table.
    static std::optional<std::string> ItemName(int id);

    /* FIELDS, fixed by the constructor */
    bool _openSdk = true;
    bool _openAdSdk = false;
    int _channelSdkType = 1;
    std::function<void()> _AdVideoCbk;  // nothing sets it: the publisher-id ad service is not set up
    const AnalyticsHelper* _analyticsHelper = nullptr;
    std::unique_ptr<ChannelInterface> _channelSdk;

private:
    bool recordsOpen() const;
    bool onPhone() const;
    static bool hasItemName(const std::optional<std::string>& item, int id);

    const SdkSettings& _settings;
    VideoAdPort* _adPort;
    PromptFn _prompt;
};

inline SdkCenter* g_sdkCenter = nullptr;
