// The end-of-level screen over a battle and a real player record: the result it settles, when its buttons work,
// where continue leads, and a replay short of vitality.
#include "app/ui/game_ui/game_finish_ui.h"

#include <gtest/gtest.h>

#include "app/game/center/task_center.h"
#include "app/game/game_ctrl.h"
#include "app/main_model.h"
#include "app/ui/game_ui/confirm_layer.h"
#include "app/ui/hud_record_fixture.h"
#include "engine/core/touch.h"
#include "engine/scene/label.h"
#include "engine/scene/particle_system.h"
#include "engine/ui/button.h"

namespace hud_test {
namespace {

// Replaces the judging of the star conditions by a result the test sets: the number of stars and
// the list of conditions met. It must be set before gameEnd, which settles the level with it.
struct FixedTasks : TaskCenter {
    void start() override {}
    void openBoxOver() override {}
    void clear() override {}
    Judged getXxNum() override { return judged; }
    Judged judged;
};

class GameFinishUiTest : public HudRecordTest {
protected:
    void SetUp() override {
        HudRecordTest::SetUp();
        // Three stars with all conditions met is the default; tests that need another result
        // overwrite it.
        _tasks.judged = {3, {1, 2, 3}};
        g_taskCenter = &_tasks;
    }
    void TearDown() override {
        // The global points at a member of this fixture, so it is cleared before the base tears
        // down and before the member is destroyed.
        g_taskCenter = nullptr;
        HudRecordTest::TearDown();
    }
    // Usable only after gameEnd has made the screen. The cast is unchecked, and the reference ends
    // with the screen.
    GameFinishUi& finish() { return *std::static_pointer_cast<GameFinishUi>(ui()._finishUI); }
    // The screen's steps in frames of 1/100 s.
    static void run(float seconds) {
        // The half-frame margin absorbs the rounding that builds up in t, so run(0.32f) gives 32
        // frames and not one more.
        for (float t = 0.0f; t + 0.005f < seconds; t += 0.01f) runActions(0.01f);
    }
    FixedTasks _tasks;
};

TEST_F(GameFinishUiTest, AWinIsSavedAndContinueLeadsToTheLevelPageOnceTheButtonsHaveEntered) {
    model()._gameTime = 75.4;
    model()._achieveData = {{301, 4}};
    ui().gameEnd(true);
    EXPECT_TRUE(finish()._isWin);
    // The record is settled within gameEnd, before any frame runs. The time is stored in whole
    // seconds, so 75.4 becomes 75.
    EXPECT_EQ(_record->_xx_num[1].xx, 3);
    EXPECT_EQ(_record->_xx_num[1].time, 75);
    EXPECT_EQ(_record->kvNumber("cur_tollgate"), 2);
    EXPECT_EQ(_record->_achieve[301], 4);
    EXPECT_FALSE(finish()._continueBtn->isTouchEnabled());
    // The two runs bracket the moment the buttons wake: still off after 0.32 s, on after 0.34 s.
    // The task view follows later, by 0.54 s.
    run(0.32f);
    EXPECT_FALSE(finish()._continueBtn->isTouchEnabled());
    run(0.02f);
    EXPECT_TRUE(finish()._continueBtn->isTouchEnabled());
    EXPECT_EQ(finish()._taskNode, nullptr);
    run(0.2f);
    ASSERT_NE(finish()._taskNode, nullptr);
    EXPECT_EQ(finish()._taskNode->getChildrenCount(), 6u) << "a mark and a text for each task";

    // Continue tears the battle down, so neither the HUD nor the screen may be touched after this
    // call.
    finish().returnBack();
    EXPECT_EQ(g_mainModel->_gotoLv, 1);
    EXPECT_EQ(g_gameCtrl, nullptr) << "the battle is torn down";
}

// The battle reports a win, but no star was earned, so the screen settles it as a loss and saves
// no result for the level.
TEST_F(GameFinishUiTest, AWinWithoutAStarIsALossThatUsesTheCardsUp) {
    _tasks.judged = {0, {}};
    // One card in stock and the same card in use: the lost level uses it up, which brings the
    // stock from 1 to 0.
    setGoods(3, 1);
    _record->_buffs = {3};
    ui().gameEnd(true);
    EXPECT_FALSE(finish()._isWin);
    EXPECT_FALSE(_record->_xx_num.contains(1));
    EXPECT_EQ(_record->queryGoodsData(3), 0);
}

TEST_F(GameFinishUiTest, AReplayShortOfVitalityAsksAboveTheScreenAndTakesNothing) {
    _record->saveKVdata("vit", 1);  // level 1 costs 2
    ui().gameEnd(false);
    // The buttons are awake by 0.34 s, so the replay is asked for after they have entered.
    run(0.4f);
    finish().rePlayBack();
    EXPECT_FALSE(finish()._valid);
    ConfirmLayer* question = nullptr;
    for (const auto& child : finish().getChildren()) {
        if (auto* box = dynamic_cast<ConfirmLayer*>(child.get())) question = box;
    }
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getLocalZOrder(), GameFinishUi::kDialogZ);
    // A second question would be one more child, so an unchanged count shows that the repeated
    // press did nothing.
    const std::size_t childrenWithQuestion = finish().getChildrenCount();
    finish().rePlayBack();  // refused while the question is up
    EXPECT_EQ(finish().getChildrenCount(), childrenWithQuestion);
    EXPECT_NE(g_gameCtrl, nullptr) << "no replay began";
}

TEST_F(GameFinishUiTest, AFirstThreeStarWinCountsItsPearlsUpAndItsArrowsSwitchTheViews) {
    // Card 5 is held and in use, so the settled award has an extra share of pearls to count up.
    setGoods(5, 1);
    _record->_buffs = {5};
    model()._goldShellNum = 0;
    ui().gameEnd(true);
    GameFinishUi& screen = finish();
    // Copied after gameEnd has settled it, so the expected sums rest on the amounts that were
    // really awarded.
    const PlayerDataCenter::FinishAward award = *screen._record->award();
    ASSERT_TRUE(award.first_star3);
    // The pearls are added in three steps. With a base of 10, a card share of 5 and a
    // first-three-star share of 3, the label would read 10, then 15, then 18.
    const int base = award.base_zzNum + award.dslv_zzNum;
    // The award view opens between 2.39 s and 2.41 s, and the waits that follow count from there.
    run(2.39f);
    EXPECT_EQ(screen._awardNode, nullptr);
    run(0.02f);
    ASSERT_NE(screen._awardNode, nullptr);
    EXPECT_TRUE(screen._isShowAward);
    EXPECT_EQ(screen._pearlLabel->getString(), " +" + std::to_string(base) + " ");
    EXPECT_EQ(screen._goldShellLabel->getString(), "+0");
    EXPECT_FALSE(screen._goldShellLightActFunc) << "no light without a shell won";
    // The card arrives 0.9 s into the view and its pearls show at the count-up's peak.
    run(1.05f);
    EXPECT_EQ(screen._pearlLabel->getString(), " +" + std::to_string(base) + " ");
    // The card's pearls appear between 1.06 s and 1.16 s into the view. The label then loses the
    // blanks it had around the base amount.
    run(0.1f);
    EXPECT_EQ(screen._pearlLabel->getString(), "+" + std::to_string(base + award.buff5_zzNum));
    EXPECT_FALSE(screen._larpos) << "the arrows come 0.5 s after the gold shell";
    // The arrows' positions are set once they appear, so they have to be present before a touch
    // can be aimed at one.
    run(0.25f);
    ASSERT_TRUE(screen._larpos);
    run(0.6f);
    EXPECT_EQ(screen._pearlLabel->getString(), "+" + std::to_string(base + award.buff5_zzNum + award.fs3_zzNum));

    // Sixty units off the noted position on both axes still hits the arrow, while 120 to the side
    // misses further down.
    eng::Touch onArrow(0, *screen._larpos + eng::Vec2{60.0f, -60.0f});
    screen.changeTips(onArrow);
    EXPECT_FALSE(screen._isShowAward);
    screen.changeTips(onArrow);
    EXPECT_FALSE(screen._isShowAward) << "locked for a moment after a switch";
    // Lets the switch finish: the views have cross-faded and the lock is off, so the next touch is
    // judged by its place alone.
    run(0.5f);
    EXPECT_EQ(screen._awardNode->getOpacity(), 0);
    EXPECT_EQ(screen._taskNode->getOpacity(), 255);
    screen.changeTips(eng::Touch(0, *screen._rarpos + eng::Vec2{120.0f, 0.0f}));
    EXPECT_FALSE(screen._isShowAward) << "beside the arrow";
    // The same arrow leads back to the awards, so it toggles between the two views and does not
    // stand for one of them.
    screen.changeTips(onArrow);
    EXPECT_TRUE(screen._isShowAward);
    run(0.5f);
    // Set by hand in place of a button press, so the arrow is refused without the screen being
    // left.
    screen._valid = false;
    screen.changeTips(onArrow);
    EXPECT_TRUE(screen._isShowAward) << "refused once a button was pressed";
}

TEST_F(GameFinishUiTest, ALossKeepsTheTaskViewAndShowsNoArrows) {
    _tasks.judged = {1, {3}};
    ui().gameEnd(false);
    // More than twice the 2.4 s after which a win would have opened its award view, so a late one
    // would be noticed.
    run(5.0f);
    EXPECT_EQ(finish()._awardNode, nullptr);
    EXPECT_FALSE(finish()._larpos);
    ASSERT_NE(finish()._taskNode, nullptr);
    EXPECT_EQ(finish()._taskNode->getOpacity(), 255);
}

TEST_F(GameFinishUiTest, FireworksGoUpOnTwoAndThreeStarWinsAndSoonerOnThree) {
    useGeneratedArt();  // the fireworks' particle files
    struct Case {
        int stars;
        bool byOneAndAHalfSeconds;  // the first launch comes after a second on two stars, after 0.4 s on three
        bool byThreeSeconds;
    };
    // One star brings no fireworks at all, two bring them only by the second check, and three by
    // the first.
    for (const Case c : {Case{1, false, false}, Case{2, false, true}, Case{3, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.stars << " stars");
        _tasks.judged = {c.stars, {}};
        ui().gameEnd(true);
        GameFinishUi& screen = finish();
        int bursts = 0;
        const auto countBursts = [&](float seconds) {
            // Looks at the children after every single frame, so that a burst is met while it is
            // still on the screen.
            for (float t = 0.0f; t + 0.005f < seconds; t += 0.01f) {
                runActions(0.01f);
                for (const auto& child : screen.getChildren()) {
                    if (child->getLocalZOrder() == 999 && dynamic_cast<eng::ParticleSystem*>(child.get()) != nullptr) {
                        ++bursts;
                        child->setLocalZOrder(998);  // counted once
                    }
                }
            }
        };
        countBursts(1.45f);
        EXPECT_EQ(bursts > 0, c.byOneAndAHalfSeconds);
        // Time and count both carry on from the first check, so this one covers the first 3.05 s.
        countBursts(1.6f);
        EXPECT_EQ(bursts > 0, c.byThreeSeconds);
        // Takes the old screen off the stage and drops the HUD's pointer to it, so the next case
        // starts with a fresh one. The reference held above must not be used after this.
        ui()._finishUI->removeFromParent();
        ui()._finishUI.reset();
    }
}

}  // namespace
}  // namespace hud_test
