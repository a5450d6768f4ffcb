#include "app/game/center/sdk_center.h"

#include <gtest/gtest.h>

#include "app/SDK/channel_interface.h"
#include "app/SDK/platform_guard.h"
#include "app/SDK/video_ad_port.h"
#include "native/recording_bridge.h"

namespace {

SdkSettings testSettings(const std::string& channelType = "aggregator") {
    SdkSettings settings;
    settings.analyticsAppId = "0123456789ABCDEF0123456789ABCDEF";
    settings.analyticsChannelId = "ostrevan";
    settings.videoAdAppId = "AD";
    settings.channelType = channelType;
    return settings;
}

class RecordingAdPort final : public VideoAdPort {
public:
    bool initialize(const std::optional<std::string>& appId) override {
        steps.push_back("initialize " + appId.value_or("?"));
        return true;
    }
    bool awardCallback(std::function<void()> award) override {
        reward = std::move(award);
        steps.push_back("awardCallback");
        return true;
    }
    bool showAdWithSceneType(std::optional<int> sceneType) override {
        steps.push_back("show " + std::to_string(sceneType.value_or(0)));
        return true;
    }
    void showBusySpinner() override { steps.push_back("spinner"); }

    std::vector<std::string> steps;
    std::function<void()> reward;
};

struct CenterRig {
    explicit CenterRig(const std::string& platform, SdkCenter::Switches switches = {})
        : phone(platform),
          settings(testSettings()),
          center(switches, settings, &ads, [this](int tip) { prompts.push_back(tip); }) {}

    test::RecordingBridge native;
    test::PlatformGuard phone;
    SdkSettings settings;
    RecordingAdPort ads;
    std::vector<int> prompts;
    SdkCenter center;
};

TEST(SdkCenter, WindowsTurnsEveryServiceOff) {
    CenterRig rig("windows");
    EXPECT_FALSE(rig.center._openSdk);
    EXPECT_EQ(rig.center._analyticsHelper, nullptr);
    EXPECT_EQ(rig.center._channelSdk, nullptr);
    rig.center.intoLv(3);
    rig.center.gameFinish(3, 3);
    rig.center.buyGoods(1, 1, 0);
    rig.center.levelUp(1, 0);
    rig.center.useItem(7, 1);
    rig.center.channelViewMoreGames();
    rig.center.playAdInterstitial();
    EXPECT_TRUE(rig.native.calls.empty());
    EXPECT_TRUE(rig.ads.steps.empty());
}

TEST(SdkCenter, IosStartsAnalyticsAndHasNoChannelBridge) {
    CenterRig rig("ios");
    EXPECT_TRUE(rig.center._openSdk);
    EXPECT_NE(rig.center._analyticsHelper, nullptr);
    EXPECT_EQ(rig.center._channelSdk, nullptr);
    EXPECT_EQ(rig.native.analyticsLines(), (std::vector<std::string>{"start 0123456789ABCDEF0123456789ABCDEF ostrevan",
                                                                     "account", "event start_game"}));
    // Video ads are off in the shipped switches, so the ad service is not set up.
    EXPECT_TRUE(rig.ads.steps.empty());
}

TEST(SdkCenter, AndroidMakesTheChannelBridgeWithoutStartingAnalytics) {
    CenterRig rig("android");
    ASSERT_NE(rig.center._channelSdk, nullptr);
    EXPECT_EQ(rig.native.analyticsLines(), (std::vector<std::string>{"account", "event start_game"}));
    rig.center.channelViewMoreGames();
    EXPECT_EQ(rig.native.calls.back().method, "viewMoreGames");

    CenterRig noAggregator("android", {true, false, 0});
    EXPECT_EQ(noAggregator.center._channelSdk, nullptr);
}

TEST(SdkCenter, ServicesSwitchedOffSetUpNothingAnywhere) {
    CenterRig rig("android", {false, false, 1});
    EXPECT_EQ(rig.center._channelSdk, nullptr);
    rig.center.intoLv(2);
    EXPECT_TRUE(rig.native.calls.empty());
}

TEST(SdkCenter, RecordsOnAPhone) {
    CenterRig rig("android");
    rig.native.calls.clear();
    rig.center.intoLv(7);
    rig.center.gameFinish(12, 3);
    rig.center.gameFinish(12, 2);
    rig.center.gameFinish(12, 0);
    rig.center.levelUp(1, 0);
    rig.center.levelUp(5, 40);
    rig.center.buyGoods(14, 1, 2000);
    rig.center.buyGoods(10, 5, 0);
    rig.center.buyGoods(6, 1, 30);
    rig.center.useItem(7, 3);
    EXPECT_EQ(rig.native.analyticsLines(),
              (std::vector<std::string>{"missionBegin 7", "event tollgate_three_star_12", "missionCompleted 12",
                                        "missionCompleted 12", "missionFailed 12 unknow", "itemPurchase 升级到1 1 0",
                                        "accountLevel 1", "itemPurchase 升级到5 1 40", "accountLevel 5",
                                        "itemPurchase 复活 1 2000", "itemPurchase 体力 5 0",
                                        "itemPurchase 双倍金贝壳卡 1 30", "itemUse 金贝壳 3"}));
}

TEST(SdkCenter, UnknownItemIdsAreDroppedNotFatal) {
    CenterRig rig("ios");
    rig.native.calls.clear();
    rig.center.buyGoods(15, 1, 0);
    rig.center.useItem(0, 1);
    rig.center.buyDress(99, 100);
    EXPECT_TRUE(rig.native.calls.empty());
    EXPECT_EQ(SdkCenter::ItemName(1), std::optional<std::string>("珍珠"));
    EXPECT_EQ(SdkCenter::ItemName(14), std::optional<std::string>("复活"));
}

TEST(SdkCenter, RewardedVideoWithAdsOffShowsPromptSeventyFourEverywhere) {
    for (const char* platform : {"windows", "android", "ios"}) {
        CenterRig rig(platform);
        bool rewarded = false;
        rig.center.playAdVideo([&] { rewarded = true; }, 2);
        EXPECT_EQ(rig.prompts, std::vector<int>{74}) << platform;
        EXPECT_TRUE(rig.ads.steps.empty()) << platform;
        EXPECT_FALSE(rewarded);
    }
}

TEST(SdkCenter, RewardedVideoWithAdsOn) {
    const SdkCenter::Switches adsOn{true, true, 1};
    CenterRig android("android", adsOn);
    android.center.playAdVideo([] {});
    EXPECT_EQ(android.prompts, std::vector<int>{74});
    EXPECT_TRUE(android.ads.steps.empty());

    CenterRig ios("ios", adsOn);
    EXPECT_EQ(ios.ads.steps, std::vector<std::string>{"initialize AD"});
    int rewards = 0;
    ios.center.playAdVideo([&] { ++rewards; });
    ios.center.playAdInterstitial();
    EXPECT_TRUE(ios.prompts.empty());
    EXPECT_EQ(ios.ads.steps,
              (std::vector<std::string>{"initialize AD", "spinner", "awardCallback", "show 1", "show 3"}));
    ios.ads.reward();
    EXPECT_EQ(rewards, 1);
}

TEST(SdkCenter, ChannelTestsAndRecycle) {
    test::RecordingBridge native;
    test::PlatformGuard phone("android");
    struct Case {
        const char* channel;
        bool portal;
        bool carrier;
    };
    for (const Case& c :
         {Case{"aggregator", false, false}, Case{"portal", true, false}, Case{"carrier", false, true}}) {
        const SdkSettings settings = testSettings(c.channel);
        const SdkCenter center({}, settings, nullptr, [](int) {});
        EXPECT_EQ(center.IsPortalChannel(), c.portal) << c.channel;
        EXPECT_EQ(center.IsCarrierChannel(), c.carrier) << c.channel;
    }
    const SdkSettings settings = testSettings("portal");
    const SdkCenter center({}, settings, nullptr, [](int) {});
    native.calls.clear();
    bool quit = false;
    center.portalRecycle([&](const std::string&) { quit = true; });
    EXPECT_EQ(native.methods(), (std::vector<std::string>{"setPortalCallback", "portalRecycle"}));
    EXPECT_FALSE(quit);
    native.answerLast("{}");
    EXPECT_TRUE(quit);
    native.calls.clear();
    center.carrierRecycle([](const std::string&) {});
    EXPECT_EQ(native.methods(), (std::vector<std::string>{"setCarrierCallback", "exitCarrier"}));
}

}  // namespace
