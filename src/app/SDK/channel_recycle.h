// The pre-exit call shared by the carrier and portal channel libraries: register the callback the library calls
// once it has released itself, then ask it to release. Android only; elsewhere nothing is called and nothing
// comes back.
#pragma once

#include <optional>
#include <string_view>

#include "native/native_bridge.h"

struct ChannelRecycle {
    std::string_view setCallbackMethod;
    std::string_view releaseMethod;
    int recycleCallbackType;

    // Nothing off Android; true once the bridge was called. A missing function is a programming error everywhere.
    std::optional<bool> setCallback(const native::BridgeCallback& func, int type) const;
    std::optional<bool> recycle(const native::BridgeCallback& cb) const;
};
