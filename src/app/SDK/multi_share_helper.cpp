/*
 * Turns share requests into named arguments for one native class and turns the native answers back
 * into plain values. Requests go through send(), which hands service_call::call both the bare
 * class name and the Android one. Results of a post arrive later through the callback that
 * setShareCallback registers, so registration belongs before sharing. On Android the helper also
 * holds that callback's number between calls.
 */
#include "app/SDK/multi_share_helper.h"

#include <utility>

#include "app/SDK/sdk_settings.h"
#include "app/SDK/service_call.h"
#include "morvix/assert.h"
#include "native/bridge_callbacks.h"

namespace {

// On Android the class sits beside the game's own native class.
std::string androidClass() {
    const std::string& own = SdkSettings::shipped().nativeBridgeClass;
    const std::size_t dot = own.rfind('.');
    // Keeps the package with its dot and swaps the class: com.example.Game gives
    // com.example.MultiShareHelper, and a name without a dot gives plain MultiShareHelper.
    return (dot == std::string::npos ? std::string() : own.substr(0, dot + 1)) + MultiShareHelper::kNativeClass;
}

native::BridgeReply send(std::string_view method, const native::NamedArgs& args) {
    return service_call::call(MultiShareHelper::kNativeClass, androidClass(), method, args);
}

// Appends one service's eight entries with the service name as a suffix: title and QZone make
// titleQZone. The suffix keeps the keys of the three posts apart in the one list share() sends.
void addPost(native::NamedArgs& args, const MultiShareHelper::Post& post, const std::string& service) {
    args.insert(args.end(), {{"title" + service, post.title},
                             {"text" + service, post.text},
                             {"image1" + service, post.image1},
                             {"image2" + service, post.image2},
                             {"image3" + service, post.image3},
                             {"thumbImage" + service, post.thumbImage},
                             {"link" + service, post.link},
                             {"shareType" + service, post.shareType}});
}

}  // namespace

native::BridgeReply MultiShareHelper::setShareCallback(ShareCallback callable) {
    if (!kSwitch.isOn()) return {};
    FZ_ASSERT(static_cast<bool>(callable), "the share callback must be given");
    native::BridgeCallback onResult =
        service_call::answerHandler("share result", [callable = std::move(callable)](const morvix::Value& result) {
            callable(service_call::intField(result, "state"), service_call::intField(result, "platformType"));
        });
    // The switch admits iOS and Android alone, so this branch is iOS, where the bridge is given
    // the function itself.
    if (!PlatformSwitch::platformIs(PlatformSwitch::kAndroid))
        return send("setShareCallback", {{"shareCallback", onResult}});
    // A JSON text holds no function: the callback stays here and its number travels instead.
    native::BridgeCallbacks& kept = native::BridgeCallbacks::shared();
    // The earlier number is given back before a new one is stored; otherwise a repeated
    // registration would leave the old callback kept with no number left to release it by.
    kept.release(_keptCallback);
    _keptCallback = kept.keep(std::move(onResult));
    return send("setShareCallback", {{"shareCallback", _keptCallback}});
}

native::BridgeReply MultiShareHelper::shareParamsByText(const std::string& titleQZone, const std::string& textQZone,
                                                        const std::string& titleWechatTimeline,
                                                        const std::string& textWechatTimeline,
                                                        const std::string& titleSinaWeibo,
                                                        const std::string& textSinaWeibo, const std::string& imagePath,
                                                        const std::string& url) const {
    if (!kSwitch.isOn()) return {};
    return send("shareParamsByText", {{"titleQZone", titleQZone},
                                      {"textQZone", textQZone},
                                      {"titleWechatTimeline", titleWechatTimeline},
                                      {"textWechatTimeline", textWechatTimeline},
                                      {"titleSinaWeibo", titleSinaWeibo},
                                      {"textSinaWeibo", textSinaWeibo},
                                      {"imagePath", imagePath},
                                      {"url", url}});
}

bool MultiShareHelper::share(const Post& qzone, const Post& wechatMoments, const Post& sinaWeibo) const {
    native::NamedArgs args;
    addPost(args, qzone, "QZone");
    addPost(args, wechatMoments, "WechatMoments");
    addPost(args, sinaWeibo, "SinaWeibo");
    const native::BridgeReply reply = send("share", args);
    if (!reply.ok) return false;
    // The native code can arrive as an int or a double, so both are tried: 0 or 0.0 gives true, 1
    // gives false, and a text or bool falls through to false.
    if (const int* code = std::get_if<int>(&reply.result)) return *code == 0;
    if (const double* code = std::get_if<double>(&reply.result)) return *code == 0.0;
    return false;
}
