/*
 * Sends share requests by name to the native panel class and hands the answers to a callback. The
 * share methods and the callback registration meet in the private call(), which tests the platform
 * switch and returns a default reply when it is off. The outcome of a post comes later through the
 * registered callback, so registration belongs before sharing.
 */
#include "app/SDK/panel_share_helper.h"

#include <utility>

#include "app/SDK/service_call.h"
#include "morvix/assert.h"

native::BridgeReply PanelShareHelper::call(std::string_view method, const native::NamedArgs& args) {
    if (!kSwitch.isOn()) return {};
    return native::nativeBridge().callNamed(kNativeClass, method, args);
}

native::BridgeReply PanelShareHelper::setShareCallback(ShareCallback callable) {
    // Tested here as well as in call(), so that off iOS the method returns before the assertion
    // and a missing callable is not reported.
    if (!kSwitch.isOn()) return {};
    FZ_ASSERT(static_cast<bool>(callable), "the share callback must be given");
    native::BridgeCallback onResult =
        service_call::answerHandler("share result", [callable = std::move(callable)](const morvix::Value& result) {
            // A code of 0 and no code must stay different: {"code":0} passes 0, while a missing
            // code or one sent as text passes nullopt.
            const bool coded = result["code"].isNumber();
            callable(coded ? std::optional<int>(service_call::intField(result, "code")) : std::nullopt,
                     std::string(result["message"].asString()), service_call::intField(result, "platformType"));
        });
    return call("setShareCallback", {{"shareCallback", std::move(onResult)}});
}

native::BridgeReply PanelShareHelper::shareWithText(const std::string& title, const std::string& text,
                                                    int platformType) const {
    return call("shareWithText", {{"title", title}, {"text", text}, {"platformType", platformType}});
}

native::BridgeReply PanelShareHelper::shareWithImage(const std::string& title, const std::string& descr,
                                                     const std::string& thumImage, const std::string& shareImage,
                                                     int platformType) const {
    return call("shareWithImage", {{"title", title},
                                   {"descr", descr},
                                   {"thumImage", thumImage},
                                   {"shareImage", shareImage},
                                   {"platformType", platformType}});
}

native::BridgeReply PanelShareHelper::shareWithWebpage(const std::string& title, const std::string& descr,
                                                       const std::string& thumImage, const std::string& webpageUrl,
                                                       int platformType) const {
    return call("shareWithWebpage", {{"title", title},
                                     {"descr", descr},
                                     {"thumImage", thumImage},
                                     {"webpageUrl", webpageUrl},
                                     {"platformType", platformType}});
}
