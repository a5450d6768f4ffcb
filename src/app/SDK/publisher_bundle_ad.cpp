/*
 * Forwards video-ad requests to a native class by method name and reduces the reply to whether the
 * bridge call succeeded. State changes arrive later as text at the function given to
 * setScriptListener, so the listener belongs before loading or showing.
 */
#include "app/SDK/publisher_bundle_ad.h"

#include <charconv>
#include <utility>

#include "morvix/assert.h"
#include "morvix/log.h"

bool PublisherBundleAd::call(std::string_view method, const native::NamedArgs& args) {
    if (!kSwitch.isOn()) return false;
    return native::nativeBridge().callNamed(kNativeClass, method, args).ok;
}

bool PublisherBundleAd::setPublisherID(const std::string& publisherID) const {
    return call("setPublisherID", {{"publisherID", publisherID}});
}

bool PublisherBundleAd::setScriptListener(Listener func) const {
    if (!kSwitch.isOn()) return false;
    FZ_ASSERT(static_cast<bool>(func), "the video-ad listener must be a function");
    native::BridgeCallback listener = [func = std::move(func)](const std::string& answer) {
        int state = 0;
        // The whole text must be one decimal number: 8 passes, while 8x, an empty text, a leading
        // space or a number too large for int is logged and dropped.
        const auto [end, error] = std::from_chars(answer.data(), answer.data() + answer.size(), state);
        if (error != std::errc{} || end != answer.data() + answer.size()) {
            morvix::logf("video ad listener: \"%s\" is no state number; ignored", answer.c_str());
            return;
        }
        // The number is not checked against EPublisherBundleAd_CallbackState, so the listener must
        // cope with unknown values.
        func(state);
    };
    return call("setScriptListener", {{"scriptCallback", std::move(listener)}});
}

bool PublisherBundleAd::loadVideoAdWithOrientation(int orientation) const {
    return call("loadVideoAdWithOrientation", {{"orientation", orientation}});
}

bool PublisherBundleAd::showVideoAdWithOrientation(int orientation) const {
    return call("showVideoAdWithOrientation", {{"orientation", orientation}});
}
