// The game's one door to the native analytics service: each record becomes exactly one call of the service, and
// on platforms without the service (the desktop) every operation refuses quietly with false and calls nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/SDK/final_singleton.h"
#include "app/SDK/platform_switch.h"

// Event ids of the custom events; the three-star id is a prefix, sent followed by "_" and the level id.
namespace AnalyticsEventIdMap {
inline constexpr std::string_view start_game = "start_game";
inline constexpr std::string_view close_game = "close_game";
inline constexpr std::string_view tollgate_three_star = "tollgate_three_star";
}  // namespace AnalyticsEventIdMap

class AnalyticsHelper final : public FinalSingleton<AnalyticsHelper> {
public:
    // A flat argument table: the native side takes no nested tables.
    using EventArgs = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view kNewRefusal =
        "you cant create instance of this class, use static method getInstance";
    static constexpr PlatformSwitch kSwitch{PlatformSwitch::kIos, PlatformSwitch::kAndroid};

    explicit AnalyticsHelper(Key) {}

    /* OPERATIONS: true when the native call was made, false when the service is off here */
    // Only on iOS: the Android host has started the service before the game runs.
    bool startSDKForIos(const std::string& appId, const std::string& channelId) const;
    bool sendEvent(const std::string& eventId, const EventArgs& args = {}) const;
    bool sendAccount() const;
    bool setAccountLevel(int level) const;
    // A missing item name is a programming error (an id outside the item-name table), asserted once past the
    // platform switch.
    bool sendItemPurchase(const std::optional<std::string>& item, int number, double price) const;
    bool sendItemUse(const std::optional<std::string>& item, int number) const;
    bool sendTollgateBegin(const std::string& missionId) const;
    bool sendTollgateCompleted(const std::string& missionId) const;
    // A cause that is not a text is sent as "unknow".
    bool sendTollgateFailed(const std::string& missionId, const std::optional<std::string>& failedCause = {}) const;

    static constexpr std::string_view kUnknownCause = "unknow";
};
