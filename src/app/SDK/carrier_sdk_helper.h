// The carrier channel's library on Android: the call made before the game quits in a carrier build.
#pragma once

#include <optional>

#include "app/SDK/channel_recycle.h"
#include "app/SDK/final_singleton.h"

class CarrierSDKHelper final : public FinalSingleton<CarrierSDKHelper> {
public:
    static constexpr std::string_view kNewRefusal = "use getInstance";

    explicit CarrierSDKHelper(Key) {}

    std::optional<bool> setCarrierCallback(const native::BridgeCallback& func, int type) const {
        return kRecycle.setCallback(func, type);
    }
    // The library calls `cb` once it has released itself; the game quits only then.
    std::optional<bool> recycle(const native::BridgeCallback& cb) const { return kRecycle.recycle(cb); }

private:
    static constexpr ChannelRecycle kRecycle{"setCarrierCallback", "exitCarrier", 2};
};
