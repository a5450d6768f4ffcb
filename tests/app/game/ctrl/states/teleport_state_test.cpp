// The hero's teleport: by the item or a portal, the enemies it leaves behind puzzled, and the item's pause, also
// for a teleport stopped before the hero moved, by the hero's death among others.
#include "app/game/ctrl/state/teleport_state.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/game/game_ctrl.h"
#include "app/game/object/roles/test_player.h"
#include "state_battle.h"

namespace state_test {
namespace {

class TeleportTest : public StateBattleTest {
protected:
    void SetUp() override {
        StateBattleTest::SetUp();
        enterAndStart(1);
        installHud();
        setRoadEverywhere(true);
        _start = g_supFunction->getNoByPoint(hero().getPosition());
        _target = stepsAway(_start, 7);
        ASSERT_NE(_target, 0);
    }
    void teleport(int type) {
        const eng::Vec2 at = g_supFunction->getCenterPointByNo(_target);
        post(hero(), "chuanSong", "ChuanSongCtrl",
             record({{"type", type}, {"pos", record({{"x", at.x}, {"y", at.y}})}}));
    }
    int pauses() { return static_cast<int>(std::ranges::count(events(), "pauseCallback")); }
    static bool puzzled(const Object& enemy) { return status(enemy, StatusSlot::curJob) == "yiWening"; }

    int _start = 0;
    int _target = 0;
};

TEST_F(TeleportTest, TheItemMovesTheHeroPuzzlesTheEnemiesLeftBehindAndPauses) {
    NorEnemy& near = spawn(1, 2, stepsAway(_start, 2));
    NorEnemy& beyond = spawn(1, 2, stepsAway(_start, 6));
    teleport(ChuanSongCtrl::kItem);
    events();
    seconds(0.4);
    EXPECT_NE(g_supFunction->getNoByPoint(hero().getPosition()), _target);
    seconds(0.2);
    EXPECT_EQ(hero().getPosition(), g_supFunction->getCenterPointByNo(_target));
    frames(1);
    EXPECT_TRUE(puzzled(near));
    EXPECT_FALSE(puzzled(beyond));
    EXPECT_EQ(pauses(), 1);
}

TEST_F(TeleportTest, APortalIsQuickAndDoesNotPause) {
    teleport(ChuanSongCtrl::kPortal);
    events();
    seconds(0.15);
    EXPECT_EQ(hero().getPosition(), g_supFunction->getCenterPointByNo(_target));
    EXPECT_EQ(pauses(), 0);
}

TEST_F(TeleportTest, AnEnemyAtTheTargetLeavesNobodyPuzzledAndAStoppedTeleportStillPuzzlesAndPauses) {
    for (const bool stopped : {false, true}) {
        SetUp();
        NorEnemy& near = spawn(1, 2, stepsAway(_start, 2));
        if (!stopped) spawn(1, 2, _target);
        teleport(ChuanSongCtrl::kItem);
        frames(1);
        events();
        if (stopped) running(hero())->stop();
        seconds(0.7);
        EXPECT_EQ(pauses(), 1) << "stopped " << stopped;
        // The puzzlement waits for the battle to run again.
        ctrl().UIResume();
        frames(1);
        EXPECT_EQ(puzzled(near), stopped) << "stopped " << stopped;
        if (stopped) {
            EXPECT_EQ(g_supFunction->getNoByPoint(hero().getPosition()), _start) << "the hero stays";
        }
    }
}

// The teleport stopped by the hero's death: its pause comes first, and the defeat follows once the battle runs.
TEST_F(TeleportTest, AHeroKilledMidTeleportIsPausedOnceAndLosesWhenTheBattleRunsAgain) {
    model()._rebornUseTime = 0;
    teleport(ChuanSongCtrl::kItem);
    frames(1);
    events();
    post(hero(), "death", "DeathCtrl", Value::newTable());
    frames(1);
    EXPECT_EQ(pauses(), 1);
    ASSERT_TRUE(model()._gameIsPause);
    EXPECT_EQ(g_supFunction->getNoByPoint(hero().getPosition()), _start);
    runActions(3.0f);
    EXPECT_EQ(ctrl().result(), GameCtrl::Result::running) << "the death waits with the frozen world";
    ctrl().UIResume();
    EXPECT_FALSE(model()._gameIsPause);
    runActions(3.0f);
    EXPECT_EQ(ctrl().result(), GameCtrl::Result::lost);
    runActions(1.1f);  // the loss screen a second later
    const std::vector<std::string> seen = events();
    EXPECT_EQ(std::ranges::count(seen, "gameEnd lost"), 1) << testing::PrintToString(seen);
}

}  // namespace
}  // namespace state_test
