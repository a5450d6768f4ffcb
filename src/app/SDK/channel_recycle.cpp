/*
 * Registers a callback with a channel library and then tells the library to release itself, using
 * the method names and callback number held in the struct.
 */
#include "app/SDK/channel_recycle.h"

#include "app/SDK/platform_switch.h"
#include "app/SDK/sdk_settings.h"
#include "morvix/assert.h"

std::optional<bool> ChannelRecycle::setCallback(const native::BridgeCallback& func, int type) const {
    // Tested before the platform, so a missing function is caught off Android too.
    FZ_ASSERT(static_cast<bool>(func), "channel callback must be a function");
    if (!PlatformSwitch::platformIs(PlatformSwitch::kAndroid)) return std::nullopt;
    native::nativeBridge().callTyped(SdkSettings::shipped().nativeBridgeClass, setCallbackMethod, {func, type},
                                     "(II)I");
    return true;
}

std::optional<bool> ChannelRecycle::recycle(const native::BridgeCallback& cb) const {
    if (!PlatformSwitch::platformIs(PlatformSwitch::kAndroid)) return std::nullopt;
    // Registration comes first so that the callback is in place when the release ends.
    setCallback(cb, recycleCallbackType);
    native::nativeBridge().callTyped(SdkSettings::shipped().nativeBridgeClass, releaseMethod, {}, "()V");
    return true;
}
