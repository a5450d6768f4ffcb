// The game's door to the native share panel (iOS only): a post goes to the service named by its platform code or,
// by default, to the one the user picks in the panel.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/SDK/final_singleton.h"
#include "app/SDK/platform_switch.h"
#include "native/native_bridge.h"

class PanelShareHelper final : public FinalSingleton<PanelShareHelper> {
public:
    static constexpr std::string_view kNewRefusal = "use getInstance to get this class's instance";
    static constexpr PlatformSwitch kSwitch{PlatformSwitch::kIos};
    static constexpr const char* kNativeClass = "PanelShareHelper";
    // No service chosen: the panel lets the user choose.
    static constexpr int kChooseInPanel = -2;

    // The service's result: its code (which it may leave out), its text and the service shared to.
    using ShareCallback = std::function<void(std::optional<int> code, const std::string& message, int platformType)>;

    explicit PanelShareHelper(Key) {}

    /* OPERATIONS: a failed reply while the platform is off. Callers keep texts within 256 bytes, images within
       250 KB and thumbnails within 18 KB; every image share carries a thumbnail, since some services insist. */
    // The native side answers with a JSON object of `code`, `message` and `platformType`, handed on in a protected
    // call. A missing callback is a programming error.
    static native::BridgeReply setShareCallback(ShareCallback callable);
    native::BridgeReply shareWithText(const std::string& title, const std::string& text,
                                      int platformType = kChooseInPanel) const;
    native::BridgeReply shareWithImage(const std::string& title, const std::string& descr, const std::string& thumImage,
                                       const std::string& shareImage, int platformType = kChooseInPanel) const;
    native::BridgeReply shareWithWebpage(const std::string& title, const std::string& descr,
                                         const std::string& thumImage, const std::string& webpageUrl,
                                         int platformType = kChooseInPanel) const;

private:
    static native::BridgeReply call(std::string_view method, const native::NamedArgs& args);
};
