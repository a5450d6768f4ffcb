// The level-select scene on a headless stage: the chapter map as the record shows it, chapter unlocks, medals,
// the return hints, the top bar's countdown and back button, and the level page's buttons and level start.
#include "app/scenes/tollgate_scene.h"

#include <gtest/gtest.h>

#include "app/main_model.h"
#include "app/ui/level_select_fixture.h"
#include "app/ui/tollgate_ui/pick_lv_layer.h"
#include "app/ui/tollgate_ui/shop_layer.h"
#include "app/ui/tollgate_ui/tips_box.h"
#include "app/ui/tollgate_ui/tips_panel.h"
#include "app/ui/tollgate_ui/tollgate_layer.h"
#include "app/ui/tollgate_ui/up_panel_layer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/label_widget.h"
#include "support/shot_probe.h"

namespace {

// Seconds waited after a level page opens, and again after it closes, so it has to cover the
// longer of the two.
constexpr float kPageOpen = 0.6f;
// Waited for the unlocking of a chapter, the unlocking of a level and the all-star animation
// alike, so it must outlast each of them.
constexpr float kUnlockLength = 3.0f;

class TollgateSceneTest : public menu_test::LevelSelectTest {
protected:
    // Writes records only. A map already on stage does not redraw its marks from them until
    // updataUnlockBtnStatus() is called.
    void giveStars(int firstLevel, int lastLevel, int stars) {
        for (int level = firstLevel; level <= lastLevel; ++level) center->saveXXdata(level, {stars, 30});
    }
    // Valid only after enter(), which puts the map on stage and sets the global.
    static eng::Node& map() { return *g_tollgatelUI; }
    // A missing widget and one that is not a label both give "<missing>", so a comparison fails
    // with a readable text instead of a null access.
    static std::string label(eng::Node& root, const std::string& name) {
        auto found = eng::ui::seekByName(root, name);
        auto text = found ? dynamic_cast<eng::ui::LabelWidget*>(found) : nullptr;
        return text ? text->getString() : "<missing>";
    }
    // A name that is not found counts as hidden, so an expectation of false also passes when the
    // name is misspelt.
    static bool shown(eng::Node& root, const std::string& name) {
        eng::Node* found = eng::ui::seekByName(root, name);
        return found != nullptr && found->isVisible();
    }
    // Counts direct children by the animation playing now, so a mark that switches from one
    // animation to another moves from one count to the other.
    static int marksOn(eng::Node& button, const std::string& animation) {
        int count = 0;
        for (const auto& child : button.getChildren()) {
            auto mark = std::dynamic_pointer_cast<eng::SkeletonAnimation>(child);
            count += mark && mark->getCurrentAnimation() == animation ? 1 : 0;
        }
        return count;
    }
    void tapChapter(int chapter) { tapNamed(map(), "btn_" + std::to_string(chapter)); }
    // The fatal assertion leaves only this helper, not the calling test, which goes on to page()
    // even if no page was opened.
    void openChapterPage(int chapter) {
        tapChapter(chapter);
        waitSeconds(kPageOpen);
        ASSERT_NE(g_pickLvUI, nullptr);
    }
    static eng::Node& page() { return *g_pickLvUI; }
};

TEST_F(TollgateSceneTest, ANewPlayerSeesChapterOneOpenWithTheMarkerAndTheRestLocked) {
    enter();
    EXPECT_EQ(label(map(), "xx_label_1"), "0/24");
    EXPECT_EQ(marksOn(*eng::ui::seekByName(map(), "btn_1"), "daiji"), 1);
    EXPECT_TRUE(shown(map(), "xx_1"));
    for (int c = 2; c <= 10; ++c) {
        EXPECT_FALSE(shown(map(), "xx_" + std::to_string(c))) << c;
        EXPECT_EQ(marksOn(*eng::ui::seekByName(map(), "btn_" + std::to_string(c)), "kejiesuo"), 0) << c;
    }
    EXPECT_EQ(std::count(shellCalls.begin(), shellCalls.end(), "music music_tollgate"), 1);
    EXPECT_EQ(std::count(shellCalls.begin(), shellCalls.end(), "back key"), 1);
}

TEST_F(TollgateSceneTest, EnoughStarsMarkAChapterWhoseTapOpensItWithItsAnimation) {
    // 6 levels × 3 stars = 18, enough for chapter 2. They are stored before enter() so that the
    // map is drawn with them.
    giveStars(1, 6, 3);
    enter();
    eng::Node& second = *eng::ui::seekByName(map(), "btn_2");
    ASSERT_EQ(marksOn(second, "kejiesuo"), 1);
    tapChapter(2);
    // The record moves on at the tap, not at the end of the animation: chapter 2 becomes the
    // highest open one and level 9, its first, the current level.
    EXPECT_EQ(kv("cur_tollgate_lv"), 2);
    EXPECT_EQ(kv("cur_tollgate"), 9);
    EXPECT_EQ(marksOn(second, "kejiesuo"), 0);
    EXPECT_EQ(marksOn(second, "jiesuo"), 1);
    EXPECT_EQ(marksOn(*eng::ui::seekByName(map(), "btn_1"), "daiji"), 0);
    tapChapter(2);  // its touch is off while it opens
    EXPECT_EQ(g_pickLvUI, nullptr);
    waitSeconds(kUnlockLength);
    EXPECT_EQ(marksOn(second, "daiji"), 1);
    EXPECT_EQ(label(map(), "xx_label_2"), "0/24");
    openChapterPage(2);
    EXPECT_EQ(label(page(), "label_1"), "9");
}

TEST_F(TollgateSceneTest, TooFewStarsRaiseTheChaptersPearlPromptWhosePurchaseOpensIt) {
    enter();
    setPearls(1000);
    tapChapter(3);
    step();
    TipPanel* prompt = nullptr;
    // Searches the whole tree by tip id, so the test does not depend on which node the prompt was
    // attached to. "83" is the purchase prompt of chapter 3.
    scene->forEachDescendant([&](eng::Node& node) {
        if (auto* found = dynamic_cast<TipPanel*>(&node); found && found->_tid == "83") prompt = found;
    });
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(kv("cur_tollgate_lv"), 1);
    prompt->buyCbk();
    EXPECT_EQ(kv("cur_tollgate_lv"), 3);
    EXPECT_LT(pearls(), 1000);
    EXPECT_EQ(marksOn(*eng::ui::seekByName(map(), "btn_3"), "jiesuo"), 1);
}

TEST_F(TollgateSceneTest, RedoingTheUnlockableMarksFollowsTheStarsHeldNow) {
    enter();
    eng::Node& second = *eng::ui::seekByName(map(), "btn_2");
    ASSERT_EQ(marksOn(second, "kejiesuo"), 0);
    giveStars(1, 6, 3);
    g_tollgatelUI->updataUnlockBtnStatus();
    EXPECT_EQ(marksOn(second, "kejiesuo"), 1);
    // The same 18 stars do not reach what chapter 3 asks for.
    EXPECT_EQ(marksOn(*eng::ui::seekByName(map(), "btn_3"), "kejiesuo"), 0);
}

TEST_F(TollgateSceneTest, AChapterAlreadyOpenedByALaterPurchaseNeitherLowersTheCountNorCostsPearls) {
    enter();
    setPearls(5000);
    // Opens chapter 4 in the record alone, where 0 means success. The map then shows chapter 4 as
    // open while chapter 3 is still drawn locked.
    ASSERT_EQ(center->unlockTollgateLvByZZ(4), 0);
    g_tollgatelUI->unlock(4, true);
    waitSeconds(kUnlockLength);
    // Read after chapter 4 has been opened, so whatever that cost does not enter the comparison.
    const std::int64_t pearlsBefore = pearls();
    tapChapter(3);  // still drawn locked
    step();
    // Chapter 3 lies below the stored 4, so the tap opens it without a prompt or a price, and the
    // stored value must not fall back to 3.
    EXPECT_EQ(kv("cur_tollgate_lv"), 4);
    EXPECT_EQ(pearls(), pearlsBefore);
    EXPECT_EQ(countOnStage("TipPanel"), 0);
    waitSeconds(kUnlockLength);
    openChapterPage(3);
}

TEST_F(TollgateSceneTest, AMedalTurnsClaimableWhenDueAndItsTapGrantsTheReward) {
    // With all 24 stars the chapter shows a medal in place of its star count, which is why xx_1 is
    // hidden below.
    giveStars(1, 8, 3);
    center->saveMedalData(1);
    enter();
    ASSERT_FALSE(shown(map(), "xx_1"));
    ASSERT_EQ(g_tollgatelUI->_medalActiveList[1], 0);
    // One second past the due time. The map notices this while time runs on the stage, hence the
    // wait that follows.
    clock.t = center->queryMedalData(1)->time + 1;
    waitSeconds(1.2f);
    EXPECT_EQ(g_tollgatelUI->_medalActiveList[1], 1);
    const std::int64_t before = pearls();
    tap(centreOf(*g_tollgatelUI->_medalBtnList[1], g_tollgatelUI->_medalBtnList[1]->getName()));
    EXPECT_GT(pearls(), before);
    EXPECT_EQ(g_tollgatelUI->_medalActiveList[1], 0);
    // Claiming starts the next wait: the medal is inactive again and its new due time lies ahead
    // of the clock.
    EXPECT_GT(center->queryMedalData(1)->time, clock.t);
}

TEST_F(TollgateSceneTest, APageHintOpensItsChapterUnlessAnAllStarHintWaits) {
    center->saveKVdata("cur_tollgate_lv", 3);
    // The hint names a level, not a chapter: 19 lies in levels 17 to 24, so the page of chapter 3
    // opens and its first label reads 17. The hint is then reset to 0.
    model->_gotoLv = 19;
    enter();
    ASSERT_NE(g_pickLvUI, nullptr);
    EXPECT_EQ(label(page(), "label_1"), "17");
    EXPECT_EQ(model->_gotoLv, 0);

    director().reset();
    giveStars(17, 24, 3);
    model->_gotoLv = 19;
    // With both hints set the all-star animation goes first. Its own hint is cleared, while
    // _gotoLv keeps 19 and no page opens on this entry.
    model->_lvAllStarAct = 3;
    enter();
    EXPECT_EQ(g_pickLvUI, nullptr);
    EXPECT_EQ(model->_gotoLv, 19);
    EXPECT_EQ(model->_lvAllStarAct, 0);
    waitSeconds(kUnlockLength);
    // The star count has given way to the medal, which now has an entry in _medalList.
    EXPECT_FALSE(shown(map(), "xx_3"));
    EXPECT_EQ(g_tollgatelUI->_medalList.count(3), 1u);
}

TEST_F(TollgateSceneTest, AVitalityHintIsClearedAndOpensTheShopOnItsVitalityTab) {
    model->_vitIsLackRetBuy = 1;
    enter();
    EXPECT_EQ(model->_vitIsLackRetBuy, 0);
    waitSeconds(1.0f);
    ASSERT_NE(g_shopLayerUI, nullptr);
    // The shop takes the slot g_curUpLayerUI, the same one that is expected to be empty after a
    // level page has closed.
    EXPECT_EQ(g_curUpLayerUI, g_shopLayerUI);
    EXPECT_EQ(g_shopLayerUI->_tabIdx, ShopLayer::kVitTab);
}

TEST_F(TollgateSceneTest, TheBarCountsDownTheNextVitalityPoint) {
    center->saveKVdata("vit", 5);
    // A point takes 600 seconds to return. Dating the last one 475 seconds back leaves 125, which
    // the bar shows as 2:5.
    center->saveKVdata("last_time", clock.t - (600 - 125));
    enter();
    waitSeconds(0.2f);
    EXPECT_EQ(label(*g_upPanelUI, "label_time"), " 2:5 ");
    EXPECT_EQ(label(*g_upPanelUI, "label_tili"), " 5 ");
    // At 10 points nothing is left to wait for, so the countdown must turn empty at its next
    // update.
    center->saveKVdata("vit", 10);
    waitSeconds(1.1f);
    EXPECT_EQ(label(*g_upPanelUI, "label_time"), "");
}

TEST_F(TollgateSceneTest, TheBackButtonLeavesForTheTitleOnce) {
    enter();
    tapNamed(*g_upPanelUI, "return");
    // The second tap comes while the scene is still on stage and must not ask for the title again.
    tapNamed(*g_upPanelUI, "return");
    EXPECT_EQ(std::count(shellCalls.begin(), shellCalls.end(), "scene start_scene"), 1);
}

TEST_F(TollgateSceneTest, AChapterPageShowsStarsOpensTheJustWonLevelAndClosesOnItsBackground) {
    center->saveKVdata("cur_tollgate", 5);
    // Tells the page that level 5 was just won and still owes its unlock animation, so it is first
    // drawn locked although it is the current level.
    center->saveKVdata("unlock_act", 1);
    giveStars(1, 3, 2);
    center->saveXXdata(4, {3, 30});
    enter();
    tapChapter(1);
    // A single step, so the checks below see the page before its opening has ended and the lock of
    // level 5 has gone.
    step();
    EXPECT_TRUE(shown(page(), "lock_5"));
    EXPECT_FALSE(shown(page(), "xx_5_1"));
    EXPECT_FALSE(shown(page(), "lock_4"));
    EXPECT_TRUE(shown(page(), "lock_6"));
    EXPECT_FALSE(shown(page(), "bg_1_1"));
    waitSeconds(kPageOpen);
    EXPECT_FALSE(shown(page(), "lock_5"));
    tapNamed(page(), "tollgate_panel_5");  // no start while the unlock plays
    EXPECT_TRUE(g_pickLvUI->_valid);
    waitSeconds(kUnlockLength);
    // The flag was set as the number 1 but is written back as the text "0", so readers must accept
    // both forms.
    EXPECT_EQ(storedKv("unlock_act"), morvix::Value("0"));
    EXPECT_EQ(marksOn(*eng::ui::seekByName(page(), "tollgate_panel_5"), "daiji"), 1);

    tap({40, 40});
    // _valid drops with the tap; the two globals are cleared only when the closing has finished.
    EXPECT_FALSE(g_pickLvUI->_valid);
    waitSeconds(kPageOpen);
    EXPECT_EQ(g_pickLvUI, nullptr);
    EXPECT_EQ(g_curUpLayerUI, nullptr);
    openChapterPage(1);  // the text "0" owes nothing: level 5 is current at once
    EXPECT_FALSE(shown(page(), "lock_5"));
}

TEST_F(TollgateSceneTest, ALevelWithTooLittleVitalityRaisesItsPromptAndThePageStays) {
    center->saveKVdata("vit", 0);
    // Dated now, so no point can return during the test and lift the vitality above 0.
    center->saveKVdata("last_time", clock.t);
    enter();
    openChapterPage(1);
    tapNamed(page(), "tollgate_panel_1");
    step();
    EXPECT_EQ(countOnStage("TipPanel"), 1);
    EXPECT_TRUE(g_pickLvUI->_valid);
}

TEST_F(TollgateSceneTest, TheHolidayPageShowsFiveLevelsAndThreeComingSoonAndGuardsItsStars) {
    enter();
    tapNamed(map(), "sheng_dan_level_btn");
    waitSeconds(kPageOpen);
    ASSERT_NE(g_pickLvUI, nullptr);
    EXPECT_TRUE(g_pickLvUI->_shengDan);
    // The holiday page numbers its levels from 1 again. For a new player the first is open and the
    // second locked.
    EXPECT_EQ(label(page(), "label_1"), "1");
    EXPECT_FALSE(shown(page(), "lock_1"));
    EXPECT_TRUE(shown(page(), "lock_2"));
    // Slots 6 to 8 have no level behind them: they show their cover and hide the number.
    for (int n = 6; n <= 8; ++n) {
        EXPECT_TRUE(shown(page(), "bg_" + std::to_string(n) + "_1")) << n;
        EXPECT_FALSE(shown(page(), "label_" + std::to_string(n))) << n;
    }
    tapNamed(page(), "tollgate_panel_1");
    step();
    // The refusal here is a TipsBox, not the TipPanel raised for missing vitality, and the page
    // stays open behind it.
    EXPECT_EQ(countOnStage("TipsBox"), 1);
    EXPECT_TRUE(g_pickLvUI->_valid);
}

// The current level's effect rings its button on the chapter page and on the holiday page: the number, the button
// the player most wants, reads through it.
TEST_F(TollgateSceneTest, TheCurrentLevelsNumberReadsThroughItsEffect) {
    center->saveKVdata("cur_tollgate", 5);
    giveStars(1, 4, 2);
    enter();
    for (const bool holiday : {false, true}) {
        SCOPED_TRACE(holiday ? "holiday page" : "chapter page");
        if (holiday) {
            tapNamed(map(), "sheng_dan_level_btn");
            waitSeconds(kPageOpen);
        } else {
            openChapterPage(1);
        }
        waitSeconds(1.0f);
        ASSERT_NE(g_pickLvUI, nullptr);
        ASSERT_NE(g_pickLvUI->_curLvSkeleton, nullptr);
        eng::Node& number = *eng::ui::seekByName(page(), holiday ? "label_1" : "label_5");
        test::photograph(holiday ? "fz_holiday_page.png" : "fz_chapter_page.png");
        // Counts what the effect draws inside the number's rectangle; a single pixel there would
        // lie over the digits.
        const test::Ink overNumber = test::inkOf(*g_pickLvUI->_curLvSkeleton, number.getWorldBoundingBox());
        EXPECT_EQ(overNumber.pixels, 0) << "the effect pales the number";
        // Without this check an effect that draws nothing at all would pass the one above.
        EXPECT_GT(test::inkOf(*g_pickLvUI->_curLvSkeleton).pixels, 0) << "no effect to be seen";
        // Closes the page on its background, since the next round needs the map free to open the
        // holiday page.
        tap({40, 40});
        waitSeconds(kPageOpen);
    }
}

}  // namespace
