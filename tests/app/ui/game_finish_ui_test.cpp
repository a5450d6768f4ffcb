// The end-of-level screen over a battle and a real player record: the result it settles, when its buttons work,
// where continue leads, and a replay short of vitality.
#include "app/ui/game_ui/game_finish_ui.h"

#include <gtest/gtest.h>

#include "app/game/center/task_center.h"
#include "app/game/game_ctrl.h"
#include "app/main_model.h"
#include "app/ui/game_ui/confirm_layer.h"
#include "app/ui/hud_record_fixture.h"
#include "engine/ui/button.h"

namespace hud_test {
namespace {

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
        _tasks.judged = {3, {1, 2, 3}};
        g_taskCenter = &_tasks;
    }
    void TearDown() override {
        g_taskCenter = nullptr;
        HudRecordTest::TearDown();
    }
    GameFinishUi& finish() { return *std::static_pointer_cast<GameFinishUi>(ui()._finishUI); }
    // The screen's steps in frames of 1/100 s.
    static void run(float seconds) {
        for (float t = 0.0f; t + 0.005f < seconds; t += 0.01f) runActions(0.01f);
    }
    FixedTasks _tasks;
};

TEST_F(GameFinishUiTest, AWinIsSavedAndContinueLeadsToTheLevelPageOnceTheButtonsHaveEntered) {
    model()._gameTime = 75.4;
    model()._achieveData = {{301, 4}};
    ui().gameEnd(true);
    EXPECT_TRUE(finish()._isWin);
    EXPECT_EQ(_record->_xx_num[1].xx, 3);
    EXPECT_EQ(_record->_xx_num[1].time, 75);
    EXPECT_EQ(_record->kvNumber("cur_tollgate"), 2);
    EXPECT_EQ(_record->_achieve[301], 4);
    EXPECT_FALSE(finish()._continueBtn->isTouchEnabled());
    run(0.32f);
    EXPECT_FALSE(finish()._continueBtn->isTouchEnabled());
    run(0.02f);
    EXPECT_TRUE(finish()._continueBtn->isTouchEnabled());
    EXPECT_EQ(finish()._taskNode, nullptr);
    run(0.2f);
    ASSERT_NE(finish()._taskNode, nullptr);
    EXPECT_EQ(finish()._taskNode->getChildrenCount(), 6u) << "a mark and a text for each task";

    finish().returnBack();
    EXPECT_EQ(g_mainModel->_gotoLv, 1);
    EXPECT_EQ(g_gameCtrl, nullptr) << "the battle is torn down";
}

TEST_F(GameFinishUiTest, AWinWithoutAStarIsALossThatUsesTheCardsUp) {
    _tasks.judged = {0, {}};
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
    run(0.4f);
    finish().rePlayBack();
    EXPECT_FALSE(finish()._valid);
    ConfirmLayer* question = nullptr;
    for (const auto& child : finish().getChildren()) {
        if (auto* box = dynamic_cast<ConfirmLayer*>(child.get())) question = box;
    }
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getLocalZOrder(), GameFinishUi::kDialogZ);
    const std::size_t childrenWithQuestion = finish().getChildrenCount();
    finish().rePlayBack();  // refused while the question is up
    EXPECT_EQ(finish().getChildrenCount(), childrenWithQuestion);
    EXPECT_NE(g_gameCtrl, nullptr) << "no replay began";
}

}  // namespace
}  // namespace hud_test
