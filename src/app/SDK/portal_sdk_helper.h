// The portal channel's library on Android: the call made before the game quits in a portal build.
#pragma once

#include <optional>

#include "app/SDK/channel_recycle.h"
#include "app/SDK/final_singleton.h"

class PortalSDKHelper final : public FinalSingleton<PortalSDKHelper> {
public:
    static constexpr std::string_view kNewRefusal = "use getInstance";

    explicit PortalSDKHelper(Key) {}

    std::optional<bool> setPortalCallback(const native::BridgeCallback& func, int type) const {
        return kRecycle.setCallback(func, type);
    }
    // The library calls `cb` once it has released itself; the game quits only then.
    std::optional<bool> recycle(const native::BridgeCallback& cb) const { return kRecycle.recycle(cb); }

private:
    // Not the carrier's number: the two libraries tell their callbacks apart by it.
    static constexpr ChannelRecycle kRecycle{"setPortalCallback", "portalRecycle", 3};
};
