// The game's door to the publisher's video-ad service (iOS only), the native class VideoAdHelper: it is given the
// publisher id and a listener of state numbers, and loads or shows a video in an orientation.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/SDK/final_singleton.h"
#include "app/SDK/platform_switch.h"
#include "native/native_bridge.h"

// The states the listener receives (the name's spelling is the service's).
enum class EPublisherBundleAd_CallbackState {
    RequestVideoADSuccess = 1,
    requestVideoADError,
    videoFileIsReady,
    willPlayVideoAD,
    exitPlayWhenLoading,
    cancelPlayWithError,
    showVideoADError,
    showVideoADSuccess,  // the game's music and sounds pause here
    clickCloseButtonAndWillClose,
    playVideoFinished,  // the reward is due
    clickDownload,
    videoADClosed,  // what paused at showVideoADSuccess resumes here
};

class PublisherBundleAd final : public FinalSingleton<PublisherBundleAd> {
public:
    static constexpr std::string_view kNewRefusal = "use getInstance to get this class's instance";
    static constexpr PlatformSwitch kSwitch{PlatformSwitch::kIos};
    static constexpr const char* kNativeClass = "VideoAdHelper";

    using Listener = std::function<void(int state)>;

    explicit PublisherBundleAd(Key) {}

    /* OPERATIONS: false while the platform switch is off, else whether the native call happened */
    bool setPublisherID(const std::string& publisherID) const;
    // The native side answers each state number as text; a missing listener is a programming error.
    bool setScriptListener(Listener func) const;
    // 0 landscape, any other number portrait.
    bool loadVideoAdWithOrientation(int orientation) const;
    bool showVideoAdWithOrientation(int orientation) const;

private:
    static bool call(std::string_view method, const native::NamedArgs& args);
};
