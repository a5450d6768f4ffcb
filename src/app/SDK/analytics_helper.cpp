/*
 * Forwards game events to the native analytics binding. Each method tests the platform switch
 * before it touches its arguments or the binding, so a switched-off platform gets false and no
 * side effect. A true result says only that the call was made, since nothing the binding might
 * report is passed on.
 */
#include "app/SDK/analytics_helper.h"

#include "morvix/assert.h"
#include "native/native_bridge.h"

namespace {

const std::string& itemName(const std::optional<std::string>& item) {
    FZ_ASSERT(item.has_value(), "analytics item name must be a text");
    return *item;
}

}  // namespace

bool AnalyticsHelper::startSDKForIos(const std::string& appId, const std::string& channelId) const {
    // kSwitch also covers Android, so the second test is what narrows this to iOS; on Android the
    // result is false although the other methods work there.
    if (!kSwitch.isOn() || !PlatformSwitch::platformIs(PlatformSwitch::kIos)) return false;
    native::analyticsBinding().start(appId, channelId);
    return true;
}

bool AnalyticsHelper::sendEvent(const std::string& eventId, const EventArgs& args) const {
    if (!kSwitch.isOn()) return false;
    native::analyticsBinding().event(eventId, args);
    return true;
}

bool AnalyticsHelper::sendAccount() const {
    if (!kSwitch.isOn()) return false;
    native::analyticsBinding().accountFromDevice();
    return true;
}

bool AnalyticsHelper::setAccountLevel(int level) const {
    if (!kSwitch.isOn()) return false;
    native::analyticsBinding().accountLevel(level);
    return true;
}

bool AnalyticsHelper::sendItemPurchase(const std::optional<std::string>& item, int number, double price) const {
    if (!kSwitch.isOn()) return false;
    // itemName runs after the switch test, so a missing name goes unnoticed on a platform where
    // analytics is off.
    native::analyticsBinding().itemPurchase(itemName(item), number, price);
    return true;
}

bool AnalyticsHelper::sendItemUse(const std::optional<std::string>& item, int number) const {
    if (!kSwitch.isOn()) return false;
    native::analyticsBinding().itemUse(itemName(item), number);
    return true;
}

bool AnalyticsHelper::sendTollgateBegin(const std::string& missionId) const {
    if (!kSwitch.isOn()) return false;
    native::analyticsBinding().missionBegin(missionId);
    return true;
}

bool AnalyticsHelper::sendTollgateCompleted(const std::string& missionId) const {
    if (!kSwitch.isOn()) return false;
    native::analyticsBinding().missionCompleted(missionId);
    return true;
}

bool AnalyticsHelper::sendTollgateFailed(const std::string& missionId,
                                         const std::optional<std::string>& failedCause) const {
    if (!kSwitch.isOn()) return false;
    // Only an absent cause is replaced; an empty text is sent as it is.
    native::analyticsBinding().missionFailed(missionId, failedCause.value_or(std::string(kUnknownCause)));
    return true;
}
