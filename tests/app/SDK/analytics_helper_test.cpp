#include "app/SDK/analytics_helper.h"

#include <gtest/gtest.h>

#include "app/SDK/platform_guard.h"
#include "morvix/assert.h"
#include "native/recording_bridge.h"

namespace {

TEST(AnalyticsHelper, OffOnTheDesktopWithoutCallsOrAssertions) {
    test::RecordingBridge native;
    const AnalyticsHelper& analytics = AnalyticsHelper::getInstance();
    EXPECT_FALSE(analytics.sendEvent("start_game"));
    EXPECT_FALSE(analytics.sendItemPurchase(std::nullopt, 1, 0));
    EXPECT_FALSE(analytics.startSDKForIos("A", "b"));
    EXPECT_TRUE(native.calls.empty());
}

TEST(AnalyticsHelper, EachRecordIsOneCallOnAPhone) {
    test::RecordingBridge native;
    test::PlatformGuard phone("ios");
    const AnalyticsHelper& analytics = AnalyticsHelper::getInstance();
    EXPECT_TRUE(analytics.startSDKForIos("APPID", "ostrevan"));
    EXPECT_TRUE(analytics.sendEvent("start_game"));
    EXPECT_TRUE(analytics.sendAccount());
    EXPECT_TRUE(analytics.setAccountLevel(5));
    EXPECT_TRUE(analytics.sendItemPurchase(std::string("体力"), 3, 0));
    EXPECT_TRUE(analytics.sendItemUse(std::string("金贝壳"), 2));
    EXPECT_TRUE(analytics.sendTollgateBegin("12"));
    EXPECT_TRUE(analytics.sendTollgateCompleted("12"));
    EXPECT_TRUE(analytics.sendTollgateFailed("12"));
    EXPECT_TRUE(analytics.sendTollgateFailed("12", std::string("timeout")));
    EXPECT_EQ(native.analyticsLines(),
              (std::vector<std::string>{"start APPID ostrevan", "event start_game", "account", "accountLevel 5",
                                        "itemPurchase 体力 3 0", "itemUse 金贝壳 2", "missionBegin 12",
                                        "missionCompleted 12", "missionFailed 12 unknow", "missionFailed 12 timeout"}));
}

TEST(AnalyticsHelper, StartsTheServiceOnlyOnIos) {
    test::RecordingBridge native;
    test::PlatformGuard phone("android");
    EXPECT_FALSE(AnalyticsHelper::getInstance().startSDKForIos("APPID", "ostrevan"));
    EXPECT_TRUE(native.calls.empty());
}

TEST(AnalyticsHelper, MissingItemNameStopsOnAPhone) {
    test::RecordingBridge native;
    test::PlatformGuard phone("ios");
    EXPECT_THROW(AnalyticsHelper::getInstance().sendItemPurchase(std::nullopt, 1, 0), morvix::AssertionError);
    EXPECT_TRUE(native.calls.empty());
}

TEST(AnalyticsHelper, IsAFinalSingleton) {
    EXPECT_EQ(&AnalyticsHelper::getInstance(), &AnalyticsHelper::getInstance());
    try {
        AnalyticsHelper::create();
        FAIL() << "a second instance was made";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "you cant create instance of this class, use static method getInstance");
    }
}

}  // namespace
