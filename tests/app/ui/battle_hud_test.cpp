// The battle HUD: its two looks and the pause count they hold, the clock, the tower bar's judgement of the coins,
// the bars' hit boxes and the back question.
#include <gtest/gtest.h>

#include "app/game/game_ctrl.h"
#include "app/ui/game_ui/confirm_layer.h"
#include "app/ui/game_ui/game_ui_layer.h"
#include "app/ui/hud_fixture.h"
#include "app/ui/wdiget/pause_wdiget.h"
#include "engine/ui/text.h"

namespace hud_test {
namespace {

class BattleHud : public HudTest {
protected:
    eng::Node* named(const char* name) { return ui()._rootwidget->seekByName(name); }
    // The cast gives null for a widget of another kind and the result is used at once, so the name
    // must belong to a text.
    std::string text(const char* name) { return dynamic_cast<eng::ui::Text*>(named(name))->getString(); }
};

TEST_F(BattleHud, TheClockShowsWholeMinutesAndSecondsWithoutLeadingZeros) {
    // Neither part is padded: 65 s is 1 minute and 5 seconds, shown as 1:5. The last case, 5999 s,
    // is 99 * 60 + 59.
    for (const auto& [seconds, shown] :
         std::vector<std::pair<int, std::string>>{{1, "0:1"}, {65, "1:5"}, {600, "10:0"}, {5999, "99:59"}}) {
        EXPECT_EQ(GameUiLayer::clockText(seconds), shown);
    }
    // The layout's own text stands until the first update writes the clock.
    EXPECT_EQ(text("label"), " 0 ");
    model()._gameTime = 65.4;
    ui().update(0.0f);
    EXPECT_EQ(text("label"), "1:5");
    // At 6000 s the minutes would need three digits. The label is not rewritten and keeps its last
    // text, here still 1:5.
    model()._gameTime = 6000.0;
    ui().update(0.0f);
    EXPECT_EQ(text("label"), "1:5");
}

TEST_F(BattleHud, PauseAndStartSwitchTheLookAndHoldOneCountOfThePause) {
    ui().pauseCallback(true);
    EXPECT_EQ(ui()._uiState, 0);
    EXPECT_TRUE(model()._gameIsPause);
    EXPECT_TRUE(named("startBtn")->isVisible());
    EXPECT_FALSE(named("pauseBtn")->isVisible());
    ASSERT_NE(g_pauseWdiget, nullptr);
    EXPECT_EQ(g_pauseWdiget->getParent(), &ui());

    // A request while the menu slides is refused; one after it finds the paused look and adds no count.
    ui().startCallback(true);
    EXPECT_EQ(ui()._uiState, 0);
    // Lets the menu's slide finish; until then a start or a pause is turned away.
    runActions(1.0f);
    ui().pauseCallback(true);
    runActions(1.0f);
    EXPECT_EQ(model()._gamePauseCount, 1);

    // With this flag down a start is refused and the paused look stays, even though no slide is
    // running.
    ui()._gameIsCanStart = false;
    ui().startCallback(true);
    // A refused start sets off the menu's slide as well, so it has to run out before the next
    // start can be accepted.
    runActions(1.0f);
    EXPECT_EQ(ui()._uiState, 0);
    ui()._gameIsCanStart = true;
    ui().startCallback(true);
    EXPECT_EQ(ui()._uiState, 1);
    EXPECT_FALSE(model()._gameIsPause);
    EXPECT_EQ(g_pauseWdiget, nullptr);
    EXPECT_TRUE(named("pauseBtn")->isVisible());
}

TEST_F(BattleHud, TowerSlotsBrightenWithEnoughCoinsAndSparkleOnEachChangeToAffordable) {
    eng::Node* holder = named("tower_icon_1");
    // The tower's picture is a lasting child of the holder, found by tag 1, so it is taken off the
    // count and the rest are sparkles.
    const auto sparkles = [holder] { return holder->getChildrenCount() - 1; };
    EXPECT_EQ(text("towerLabel1"), " 120 ");
    EXPECT_EQ(holder->getTag(), 0);
    // One coin short of the price of 120. The bar judges on the money change itself, so no frame
    // has to run before the checks.
    model().setMoney(119);
    EXPECT_EQ(holder->getTag(), 0);
    EXPECT_EQ(holder->getChildByTag(1)->getColor(), (eng::Color3B{80, 80, 80}));
    model().setMoney(120);
    EXPECT_EQ(holder->getTag(), 1);
    EXPECT_EQ(holder->getChildByTag(1)->getColor(), (eng::Color3B{255, 255, 255}));
    EXPECT_EQ(sparkles(), 1);
    // The slot was affordable already, so more coins add no second sparkle; the one from 119 to
    // 120 is still there.
    model().setMoney(130);
    EXPECT_EQ(sparkles(), 1);
    // Long enough for the sparkle to play out and remove itself.
    runActions(2.0f);
    EXPECT_EQ(sparkles(), 0);
    EXPECT_EQ(text("goldLabel"), "130");
}

TEST_F(BattleHud, SlotHitBoxesTakeTheLowerSlotAndItemsNeedStock) {
    EXPECT_EQ(ui().getTouchTowerIdx(towerSlot(2)), 2);
    EXPECT_EQ(ui().getTouchTowerIdx(towerSlot(5)), 5);  // an empty slot still answers
    EXPECT_EQ(ui().getTouchTowerIdx({960.0f, 540.0f}), std::nullopt);
    // Level 1 carries items 12 and 102, both at 0.
    EXPECT_EQ(ui().getTouchItemIdx(itemSlot(1)), std::nullopt);
    // Only item 12 gets stock. The first slot starts to answer and shows 2, while the second still
    // gives nothing at 0.
    model().incTrapData({12, 2});
    EXPECT_EQ(ui().getTouchItemIdx(itemSlot(1)), 1);
    EXPECT_EQ(ui().getTouchItemIdx(itemSlot(2)), std::nullopt);
    EXPECT_EQ(text("toolLabel1"), "2");
}

TEST_F(BattleHud, BackAndRestartAskFirstAndTheEndIgnoresTheMapForGood) {
    // Counts the question boxes directly under the HUD by class name, so a repeated request shows
    // up as a higher count.
    const auto questions = [this] {
        int count = 0;
        for (const auto& child : ui().getChildren()) count += child->getClassName() == "ConfirmLayer" ? 1 : 0;
        return count;
    };
    ui().backFlow();
    EXPECT_EQ(questions(), 1);
    EXPECT_FALSE(ui()._valid);
    EXPECT_TRUE(ui()._hasBack);
    // A second back request is dropped while _hasBack is set. The restart that follows is not held
    // by that flag and puts up a box of its own.
    ui().backFlow();
    EXPECT_EQ(questions(), 1);
    ui().restartFlow();
    EXPECT_EQ(questions(), 2);
    // The questions do not pause the battle.
    EXPECT_FALSE(model()._gameIsPause);

    ui().pauseCallback(true);
    // The end of the battle must leave no pause panel behind and must not make the HUD accept map
    // touches again.
    ui().gameEnd(true);
    EXPECT_FALSE(ui()._valid);
    EXPECT_EQ(g_pauseWdiget, nullptr);
}

}  // namespace
}  // namespace hud_test
