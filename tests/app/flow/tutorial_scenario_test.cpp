// The tutorial played by a new player through the game's own touches: level 1 from the briefing to a win, the undo
// of a lesson's tower while the lesson holds the HUD, the item steps of level 2 with the items dragged from the bar,
// and the drawbridge lesson of level 22 ended by the hero's run onto the switch.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "app/flow/battle_script_session.h"
#include "app/game/center/novice_guide_center.h"
#include "app/game/center/player_interaction_center.h"
#include "app/game/game_ctrl.h"
#include "app/ui/game_ui/game_ui_layer.h"

namespace flow_test {
namespace {

class TutorialScenario : public BattleScriptSession {
protected:
    void play(int level) {
        start(LangConfig::kEnglish);
        ASSERT_TRUE(runUntilScene("opening_scene", 60) || runUntilScene("start_scene", 60));
        script("level " + std::to_string(level) + "\nwait 1\n");
        ASSERT_NE(g_gameModel, nullptr);
        ASSERT_NE(g_noviceGuideCenter, nullptr);
        passBriefing();
    }
    static NoviceGuideCenter& guide() { return *g_noviceGuideCenter; }
    static int pauses() { return g_gameModel->_gamePauseCount; }
    static std::function<bool()> stepRuns(int step) {
        return [step] { return guide().isRunning() && guide()._stage == step; };
    }
    static std::function<bool()> stepOver(int step) {
        return [step] { return guide().isIdle() && guide()._stage >= step; };
    }
    // A tenth of a second at a time, at most `limit` seconds; true when the condition came.
    bool runUntil(const std::function<bool()>& done, double limit = 20.0) {
        for (double t = 0.0; t < limit && !done(); t += 0.1) script("wait 0.1\n");
        return done();
    }
    // Where the cell shows on the screen, as the `cell` command gives it.
    eng::Vec2 screenOf(int no) {
        std::istringstream line(script("cell " + std::to_string(no) + "\n"));
        std::string word;
        int number = 0;
        eng::Vec2 centre;
        line >> word >> number >> centre.x >> centre.y;
        return centre;
    }
    eng::Vec2 widget(const char* name) {
        auto* hud = dynamic_cast<GameUiLayer*>(g_gameModel->_gameUILayer);
        return centreOf(*hud->_rootwidget->seekByName(name));
    }
    void tap(eng::Vec2 at) { script("tap " + BattleScriptSession::at(at) + "\n"); }
    void tapCell(int no) { tap(screenOf(no)); }
    // The finger ends below the cell, so that the piece it carries, which shows above the finger, lands there.
    void dragOnto(const char* slot, int no) {
        const eng::Vec2 finger = screenOf(no) - eng::Vec2{0.0f, PlayerInteractionCenter::kTouchOffsetY};
        script("drag " + at(widget(slot)) + " " + at(finger) + " 0.5\n");
    }
    std::string battle() { return script("battle\n"); }

    // Water, off the road and off every place: a touch there only ends a step that any touch ends.
    static constexpr int kFirstBattleWater = 113;
};

TEST_F(TutorialScenario, ANewPlayerWinsTheFirstBattleThroughTheTouchesItsLessonAsksFor) {
    play(1);
    ASSERT_TRUE(runUntil(stepRuns(1))) << "the lesson opens when the briefing closes";
    tapCell(kFirstBattleWater);
    EXPECT_EQ(pauses(), 1) << "only the battle-start pause is left";

    ASSERT_TRUE(runUntil(stepRuns(2)));
    dragOnto("tower_icon_1", 166);
    ASSERT_TRUE(runUntil(stepRuns(3))) << battle();
    EXPECT_TRUE(g_gameModel->queryTower(166));
    dragOnto("tower_icon_2", 167);
    ASSERT_TRUE(runUntil(stepRuns(4))) << battle();
    EXPECT_TRUE(g_gameModel->queryTower(167));
    tap(widget("startBtn"));
    ASSERT_TRUE(runUntil(stepOver(4)));
    EXPECT_EQ(pauses(), 0) << "the battle runs once it is started";

    ASSERT_TRUE(runUntil(stepRuns(5), 60.0)) << battle();
    tapCell(kFirstBattleWater);
    ASSERT_TRUE(runUntil(stepRuns(6), 60.0)) << battle();
    EXPECT_EQ(guide()._playerBehaviourStatus, 0) << "the hero is free from the third stage on";
    tapCell(kFirstBattleWater);

    ASSERT_TRUE(runUntil(stepRuns(7))) << battle();
    tapCell(96);
    ASSERT_TRUE(runUntil([] { return guide()._firstSpringTeach; })) << "the hero walks onto the spring\n" << battle();
    ASSERT_TRUE(runUntil(stepRuns(8))) << battle();
    tapCell(142);
    ASSERT_TRUE(runUntil([] { return guide().isIdle() && !guide().holdsMap(); })) << battle();
    EXPECT_EQ(pauses(), 0);

    ASSERT_TRUE(runUntil([this] { return battle().find("result=running") == std::string::npos; }, 90.0));
    EXPECT_NE(battle().find("result=won"), std::string::npos) << battle();
}

TEST_F(TutorialScenario, TheUndoButtonTakesTheLastTowerBackWhileAStepLocksTheHud) {
    play(1);
    ASSERT_TRUE(runUntil(stepRuns(1)));
    tapCell(kFirstBattleWater);
    ASSERT_TRUE(runUntil(stepRuns(2)));
    dragOnto("tower_icon_1", 166);
    ASSERT_TRUE(runUntil(stepRuns(3))) << battle();
    ASSERT_FALSE(guide().isAllowUIOpt());
    const double before = g_gameModel->getMoney();
    tap(widget("chexiaoBtn"));
    EXPECT_FALSE(g_gameModel->queryTower(166));
    EXPECT_GT(g_gameModel->getMoney(), before) << "the tower's coins come back";
}

TEST_F(TutorialScenario, TheItemsFromTheBoxAreDraggedOntoTheCellsTheStepsPointAt) {
    play(2);
    tap(widget("startBtn"));
    ASSERT_TRUE(runUntil([] { return guide()._stage == 1; })) << "the box hint once the battle is started";
    EXPECT_EQ(pauses(), 0) << "the hint holds no pause";
    tapCell(149);
    ASSERT_TRUE(runUntil(stepRuns(2))) << "the hero opens the box\n" << battle();
    dragOnto("item_icon_1", 146);
    ASSERT_TRUE(runUntil(stepRuns(3))) << battle();
    dragOnto("item_icon_1", 147);
    ASSERT_TRUE(runUntil(stepOver(3))) << battle();
    EXPECT_NE(battle().find("traps=2"), std::string::npos) << battle();
    EXPECT_EQ(pauses(), 0);
}

TEST_F(TutorialScenario, TheHeroSentOntoTheSwitchOpensTheDrawbridgeAndEndsTheLesson) {
    play(22);
    tap(widget("startBtn"));
    ASSERT_TRUE(runUntil(stepRuns(1))) << battle();
    tapCell(208);
    ASSERT_TRUE(runUntil(stepOver(1))) << "a tap on the switch under the top bar reaches the map\n" << battle();
    ASSERT_TRUE(runUntil([] { return guide()._stage == 2; })) << "the bridge opens under the hero\n" << battle();
    EXPECT_FALSE(guide().holdsMap());
    EXPECT_EQ(pauses(), 0);
}

}  // namespace
}  // namespace flow_test
