// The battle's question box, the busy spinner and the star-condition texts of the pause panel.
#include <gtest/gtest.h>

#include "app/SDK/platform_guard.h"
#include "app/SDK/scene_bundle_ad.h"
#include "app/game/center/sdk_center.h"
#include "app/ui/game_ui/confirm_layer.h"
#include "app/ui/game_ui/juhua_layer.h"
#include "app/ui/menu_test_fixture.h"
#include "app/ui/wdiget/pause_wdiget.h"
#include "native/recording_bridge.h"
#include "support/scoped_globals.h"

namespace menu_test {
namespace {

class BattleDialogs : public MenuTest {
protected:
    // The box joins the scene before its type is set, and one step runs before it is handed back
    // so that taps can follow at once.
    std::shared_ptr<ConfirmLayer> open(int type, std::function<void()> ok, std::function<void()> no) {
        auto box = eng::Node::create<ConfirmLayer>();
        scene->addChild(box, 1000);
        box->setType(type, std::move(ok), std::move(no));
        step();
        return box;
    }
};

// Whichever button is pressed first decides the answer; a tap where the other one stood must not
// run a second callback.
TEST_F(BattleDialogs, EachBoxAnswersOnceThroughTheFirstButtonPressed) {
    struct Case {
        int type;
        const char* confirm;
        bool confirmRunsOk;
    };
    // The confirm button does not mean yes in each box: with pearls lacking it runs the `no`
    // callback, so ok stays 0 and no becomes 1.
    for (const Case& c :
         {Case{ConfirmLayer::kRestart, "btn_queren", true}, Case{ConfirmLayer::kVitLacking, "btn_goumai", true},
          Case{ConfirmLayer::kPearlsLacking, "btn_queren", false}}) {
        SCOPED_TRACE(c.type);
        int ok = 0;
        int no = 0;
        const auto box = open(
            c.type, [&] { ++ok; }, [&] { ++no; });
        ASSERT_TRUE(box->_rootwidget);
        // The close button's place is noted while the box is still on the stage, since the confirm
        // tap takes the box away and the second tap needs a point to aim at.
        const eng::Vec2 closeAt = centreOf(**box->_rootwidget, "turnoff");
        tapNamed(**box->_rootwidget, c.confirm);
        tap(closeAt);
        EXPECT_EQ(ok, c.confirmRunsOk ? 1 : 0);
        EXPECT_EQ(no, c.confirmRunsOk ? 0 : 1);
        EXPECT_EQ(box->getParent(), nullptr);
    }
    // Both callbacks are empty here. Calling an empty std::function throws, so the box has to
    // check before it answers.
    const auto box = open(ConfirmLayer::kRestart, {}, {});
    EXPECT_EQ(textOf(**box->_rootwidget, "miaoshu"), g_getStr(5));
    EXPECT_EQ(textOf(**box->_rootwidget, "miaoshu_tips"), g_getStr(8));
    tapNamed(**box->_rootwidget, "turnoff");  // no callback: it only closes
    EXPECT_EQ(box->getParent(), nullptr);
}

// Shows are not counted: the second one keeps the first spinner, and a single remove is enough
// after two shows.
TEST_F(BattleDialogs, OneSpinnerAtATimeAndOneRemoveEndsIt) {
    JuhuaLayer::show();
    JuhuaLayer* first = g_juhuaLayerUI;
    JuhuaLayer::show();
    EXPECT_EQ(g_juhuaLayerUI, first);
    EXPECT_EQ(countOnStage("JuhuaLayer"), 1);
    JuhuaLayer::remove();
    EXPECT_EQ(g_juhuaLayerUI, nullptr);
    EXPECT_EQ(countOnStage("JuhuaLayer"), 0);
}

// On an iPhone with video ads on, a rewarded video is awaited under the spinner until the service reports that it
// started; an Android phone answers with the no-video prompt and shows no spinner.
TEST_F(BattleDialogs, TheSpinnerCoversTheSceneWhileAVideoIsAwaitedOnAnIPhone) {
    test::RecordingBridge native;
    // A video is on offer for both phones, so the missing spinner on Android comes from the
    // platform and not from a lack of ads.
    native.adAvailable = true;
    const SdkCenter::Switches adsOn{true, true, 1};
    {
        test::PlatformGuard phone("android");
        // This centre and its platform guard live in their own block, so both are gone before the
        // iPhone part sets its platform.
        SdkCenter center(adsOn, SdkSettings::shipped(), &SceneBundleAd::getInstance(), [](int) {});
        center.playAdVideo([] {});
        EXPECT_EQ(countOnStage("JuhuaLayer"), 0);
    }
    test::PlatformGuard phone("ios");
    SdkCenter center(adsOn, SdkSettings::shipped(), &SceneBundleAd::getInstance(), [](int) {});
    center.playAdVideo([] {});
    EXPECT_EQ(countOnStage("JuhuaLayer"), 1);
    ASSERT_NE(g_juhuaLayerUI, nullptr);
    EXPECT_EQ(g_juhuaLayerUI->getLocalZOrder(), JuhuaLayer::kZOrder);
    // The spinner goes when the service's event arrives by name; no further frame has to run
    // before the checks.
    receiveSceneAdHandleEvent("ADSDK_onShowSuccess");
    EXPECT_EQ(countOnStage("JuhuaLayer"), 0);
    EXPECT_EQ(g_juhuaLayerUI, nullptr);
}

// The condition's number picks the field that is filled in: 6 takes the stage, giving 5 waves, and
// 4 takes the time, giving 110 seconds. Condition 5 has no number but keeps the blanks at both
// ends.
TEST_F(BattleDialogs, StarConditionsFillInTheirNumberWithABlankOnEachSide) {
    morvix::Value data = morvix::Value::newTable();
    data.set("stage", 5);
    data.set("time", 110);
    // Locals are destroyed in reverse order, so this object, declared first, outlives the guard
    // through which the global is pointed at it.
    LangConfig english(LangConfig::kEnglish);
    test::ScopedGlobals inEnglish;
    inEnglish.set(g_langConfig, &english);
    EXPECT_EQ(PauseWdiget::taskText(6, data), " Survive 5 waves ");
    EXPECT_EQ(PauseWdiget::taskText(4, data), " Clear stage\nwithin 110 seconds ");
    EXPECT_EQ(PauseWdiget::taskText(5, data), " Collect all treasures ");
}

}  // namespace
}  // namespace menu_test
