/*
 * Runs the two video ad wrappers and the service centre against a recording bridge and a recording
 * screen. A test asks for an ad or feeds in an event by name, then compares three things: the
 * lines sent to the ad service, the steps shown on screen and how often the game's callbacks ran.
 * SceneBundleAd keeps its callbacks, debug flag and initState between calls, so the order of
 * events matters and the fixture resets that state before a test. PublisherBundleAd is checked on
 * its own, through named calls and the states its listener receives.
 */
#include <gtest/gtest.h>

#include "app/SDK/platform_guard.h"
#include "app/SDK/publisher_bundle_ad.h"
#include "app/SDK/refused_creation.h"
#include "app/SDK/scene_bundle_ad.h"
#include "app/game/center/sdk_center.h"
#include "morvix/assert.h"
#include "native/recording_bridge.h"

namespace {

using Lines = std::vector<std::string>;
using Form = test::RecordingBridge::Form;

// Spinner changes and tips share one list, so a test can check their order against each other. The
// confirm function of the latest tip is kept for the test to press, and a new tip replaces it.
class RecordingScreen final : public AdScreen {
public:
    void showBusySpinner() override { steps.push_back("spinner"); }
    void removeBusySpinner() override { steps.push_back("unspin"); }
    void showTips(const std::string& text, std::function<void()> okFunc) override {
        steps.push_back(text);
        confirm = std::move(okFunc);
    }
    Lines steps;
    std::function<void()> confirm;
};

// The wrapper is one instance for the process: each test starts it from its initial state on an iPhone.
class SceneAdTest : public ::testing::Test {
protected:
    // The scene ids differ, so a service line such as "canShow VITALITY" tells which setting was
    // used. The members are built before this body runs, so phone already reports iOS when the
    // callback setters are called; off iOS they would refuse.
    SceneAdTest() {
        settings.videoAdAppId = "APP";
        settings.freePearlsSceneId = "PEARLS";
        settings.freeVitalitySceneId = "VITALITY";
        settings.interstitialSceneId = "BETWEEN";
        ad.setScreen(&screen);
        ad.setSettings(&settings);
        ad.debug = 0;
        ad.initState = true;
        // Callbacks left by an earlier test would hold references to that test's dead counters.
        // This wrapper takes null as "no callback", unlike setScriptListener, which asserts.
        for (auto set : {&SceneBundleAd::awardCallback, &SceneBundleAd::startCallback, &SceneBundleAd::closeCallback}) {
            (ad.*set)(nullptr);
        }
    }
    // The singleton outlives the fixture, so it must let go of screen and settings before these
    // members are destroyed.
    ~SceneAdTest() override {
        ad.setScreen(nullptr);
        ad.setSettings(nullptr);
    }
    Lines service() const { return native.analyticsLines(Form::SceneAd); }
    // The counter is captured by reference and must live for as long as the callback may still
    // run.
    void countOn(bool (SceneBundleAd::*set)(std::function<void()>), int& count) {
        (ad.*set)([&count] { ++count; });
    }

    test::RecordingBridge native;
    test::PlatformGuard phone{"ios"};
    SdkSettings settings;
    RecordingScreen screen;
    SceneBundleAd& ad = SceneBundleAd::getInstance();
};

TEST_F(SceneAdTest, EachEventDoesWhatItsRowSays) {
    struct Row {
        const char* event;
        Lines screen;
        Lines service;
        int award, start, close;
    };
    // The order inside a row counts: a failed show puts up its tip before the spinner goes.
    // Closing a video also asks the service to preload the next one.
    const Row rows[] = {
        {"ADSDK_onShowSuccess", {"unspin"}, {}, 0, 1, 0},
        {"ADSDK_onShowFailed", {SceneBundleAd::kNoVideo, "unspin"}, {}, 0, 0, 0},
        {"ADSDK_onADComplete", {}, {}, 1, 0, 0},
        {"ADSDK_onADClose", {"unspin"}, {"preload"}, 0, 0, 1},
        {"ADSDK_onInitSuccess", {}, {}, 0, 0, 0},
        {"ADSDK_onPreloadFailed", {}, {}, 0, 0, 0},
        {"ADSDK_onADAwardSuccess", {}, {}, 0, 0, 0},
        {"no such event", {}, {}, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.event);
        // Counters and callbacks are set anew for each row, because an event can use up or drop a
        // callback that the next row needs.
        int award = 0, start = 0, close = 0;
        countOn(&SceneBundleAd::awardCallback, award);
        countOn(&SceneBundleAd::startCallback, start);
        countOn(&SceneBundleAd::closeCallback, close);
        screen.steps.clear();
        native.calls.clear();
        receiveSceneAdHandleEvent(row.event);
        EXPECT_EQ(screen.steps, row.screen);
        EXPECT_EQ(service(), row.service);
        EXPECT_EQ((std::array{award, start, close}), (std::array{row.award, row.start, row.close}));
        // None of these events touches initState. ADSDK_onInitFailed does, and it has a test of
        // its own.
        EXPECT_TRUE(ad.initState);
    }
}

TEST_F(SceneAdTest, CallbacksRunOnceAndAClosedVideoTakesItsRewardAlong) {
    int award = 0;
    countOn(&SceneBundleAd::awardCallback, award);
    receiveSceneAdHandleEvent("ADSDK_onADComplete");
    // The first completion used up the callback, so the second finds nothing to run.
    receiveSceneAdHandleEvent("ADSDK_onADComplete");
    EXPECT_EQ(award, 1);

    // Closed before its end: a later completion (an interstitial's) must not grant it.
    countOn(&SceneBundleAd::awardCallback, award);
    receiveSceneAdHandleEvent("ADSDK_onADClose");
    receiveSceneAdHandleEvent("ADSDK_onADComplete");
    // A show that failed, or no video at all, ends the same way.
    countOn(&SceneBundleAd::awardCallback, award);
    receiveSceneAdHandleEvent("ADSDK_onShowFailed");
    receiveSceneAdHandleEvent("ADSDK_onADComplete");
    countOn(&SceneBundleAd::awardCallback, award);
    // No ad has been made available, so this request ends without a video and drops the waiting
    // reward.
    ad.showAdWithSceneType(1);
    receiveSceneAdHandleEvent("ADSDK_onADComplete");
    // The reward was registered four times, but only the first registration led to a grant.
    EXPECT_EQ(award, 1);
}

TEST_F(SceneAdTest, SceneTypesPickTheirScenesAndOnlyRewardedOnesExplain) {
    struct Row {
        std::optional<int> type;
        const char* scene;
        Lines screen;
    };
    // A missing type falls back to the same scene as type 1. Type 7 stays silent when no video is
    // ready, while the rewarded types remove the spinner and show a tip.
    const Row rows[] = {
        {std::nullopt, "PEARLS", {"unspin", SceneBundleAd::kNoVideo}},
        {1, "PEARLS", {"unspin", SceneBundleAd::kNoVideo}},
        {2, "VITALITY", {"unspin", SceneBundleAd::kNoVideo}},
        {7, "BETWEEN", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene);
        screen.steps.clear();
        native.calls.clear();
        // True means that the platform takes the request, not that a video was shown: no ad is
        // available in this loop.
        EXPECT_TRUE(ad.showAdWithSceneType(row.type));
        EXPECT_EQ(service(), Lines{std::string("canShow ") + row.scene});
        EXPECT_EQ(screen.steps, row.screen);
    }
    native.adAvailable = true;
    native.calls.clear();
    screen.steps.clear();
    ad.showAdWithSceneType(2);
    // With debug on, an available scene is opened through testView instead of show. The canShow
    // question is asked either way.
    ad.debug = 1;
    ad.showAdWithSceneType(2);
    EXPECT_EQ(service(), (Lines{"canShow VITALITY", "show VITALITY", "canShow VITALITY", "testView VITALITY"}));
    EXPECT_TRUE(screen.steps.empty());
}

TEST_F(SceneAdTest, AFailedInitialisationOffersOneRetryBox) {
    receiveSceneAdHandleEvent("ADSDK_onInitFailed");
    EXPECT_FALSE(ad.initState);
    // After a failed initialisation the first request shows the failure box and sets initState
    // back to true. The second request then takes the normal path and reports only that there is
    // no video.
    ad.showAd("PEARLS");
    EXPECT_TRUE(ad.initState);
    ad.showAd("PEARLS");
    EXPECT_EQ(screen.steps, (Lines{"unspin", SceneBundleAd::kInitFailed, "unspin", SceneBundleAd::kNoVideo}));

    // The "no video" tip above replaced the stored confirm function, so a fresh failure is needed
    // to get the retry box's own.
    receiveSceneAdHandleEvent("ADSDK_onInitFailed");
    ad.showAd("PEARLS");
    native.calls.clear();
    ASSERT_TRUE(screen.confirm);
    screen.confirm();
    EXPECT_EQ(service(), (Lines{"initialize APP", "preload"}));
    ad.debug = 1;
    native.calls.clear();
    // An id passed in takes the place of the one in the settings. Debug mode is switched on
    // between initialising and preloading.
    ad.initialize(std::string("OTHER"));
    EXPECT_EQ(service(), (Lines{"initialize OTHER", "debugMode on", "preload"}));
}

TEST_F(SceneAdTest, OffAndroidAndTheDesktopNothingIsCalledOrShown) {
    for (const char* platform : {"android", "windows"}) {
        SCOPED_TRACE(platform);
        // This guard overrides the fixture's iOS for one turn of the loop.
        test::PlatformGuard other(platform);
        const PublisherBundleAd& publisher = PublisherBundleAd::getInstance();
        EXPECT_FALSE(ad.initialize());
        EXPECT_FALSE(ad.preload());
        EXPECT_FALSE(ad.showAd("PEARLS"));
        EXPECT_FALSE(ad.showAdWithSceneType(1));
        EXPECT_FALSE(ad.awardCallback([] {}));
        EXPECT_FALSE(ad.startCallback([] {}));
        EXPECT_FALSE(ad.closeCallback([] {}));
        EXPECT_FALSE(publisher.setPublisherID("P"));
        EXPECT_FALSE(publisher.setScriptListener([](int) {}));
        EXPECT_FALSE(publisher.loadVideoAdWithOrientation(0));
        EXPECT_FALSE(publisher.showVideoAdWithOrientation(1));
        // The empty record shows that the calls were turned away before the bridge and did not
        // merely fail there.
        EXPECT_TRUE(native.calls.empty());
        EXPECT_TRUE(screen.steps.empty());
    }
}

TEST_F(SceneAdTest, TheServiceCentreRewardsThroughTheWrapper) {
    SdkCenter center(SdkCenter::Switches{true, true, 1}, settings, &ad, [](int) {});
    int rewards = 0;
    native.adAvailable = true;
    // Type 2 selects the VITALITY scene, as the service lines below confirm.
    center.playAdVideo([&rewards] { ++rewards; }, 2);
    receiveSceneAdHandleEvent("ADSDK_onShowSuccess");
    receiveSceneAdHandleEvent("ADSDK_onADComplete");
    receiveSceneAdHandleEvent("ADSDK_onADClose");
    EXPECT_EQ(rewards, 1);
    // The spinner comes from the centre, since the wrapper leaves the screen alone when an ad is
    // available. The first removal belongs to the successful show and the second to the close.
    EXPECT_EQ(screen.steps, (Lines{"spinner", "unspin", "unspin"}));
    EXPECT_EQ(service(), (Lines{"initialize APP", "preload", "canShow VITALITY", "show VITALITY", "preload"}));
}

TEST(PublisherBundleAd, CallsVideoAdHelperWithNamedArgumentsAndHandsOnStates) {
    test::RecordingBridge native;
    test::PlatformGuard phone("ios");
    const PublisherBundleAd& publisher = PublisherBundleAd::getInstance();
    std::vector<int> states;
    EXPECT_TRUE(publisher.setPublisherID("PUB"));
    EXPECT_TRUE(publisher.setScriptListener([&states](int state) { states.push_back(state); }));
    EXPECT_TRUE(publisher.loadVideoAdWithOrientation(0));
    // The prepared failure makes the show call return false, yet the call is still sent and
    // recorded.
    native.reply("showVideoAdWithOrientation", {false, {}});
    EXPECT_FALSE(publisher.showVideoAdWithOrientation(1));
    EXPECT_EQ(native.methods(), (Lines{"setPublisherID", "setScriptListener", "loadVideoAdWithOrientation",
                                       "showVideoAdWithOrientation"}));
    for (const auto& call : native.calls) EXPECT_EQ(call.className, "VideoAdHelper");
    EXPECT_EQ(std::get<std::string>(native.calls[0].args[0]), "PUB");
    EXPECT_EQ(std::get<int>(native.calls[2].args[0]), 0);

    // Two more calls followed setScriptListener, but the answer still reaches its listener. The
    // text "10" becomes playVideoFinished, and text that is no number is dropped without a call.
    native.answerLast("10");
    native.answerLast("not a state");
    EXPECT_EQ(states, std::vector<int>{static_cast<int>(EPublisherBundleAd_CallbackState::playVideoFinished)});
    EXPECT_THROW(publisher.setScriptListener(nullptr), morvix::AssertionError);
}

TEST(VideoAdWrappers, AreFinalSingletons) {
    EXPECT_EQ(&SceneBundleAd::getInstance(), &SceneBundleAd::getInstance());
    test::expectCreationRefused(
        +[] { SceneBundleAd::create(); }, "use getInstance to get this class's instance");
    test::expectCreationRefused(
        +[] { PublisherBundleAd::create(); }, "use getInstance to get this class's instance");
}

}  // namespace
