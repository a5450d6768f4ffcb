// The hero's teleport: by the item or a portal, the enemies it leaves behind puzzled, and the item's pause.
#include "app/game/ctrl/state/teleport_state.h"

#include <gtest/gtest.h>

#include <algorithm>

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

TEST_F(TeleportTest, AnEnemyAtTheTargetOrAStopBeforeTheMoveLeavesNobodyPuzzled) {
    for (const bool stopped : {false, true}) {
        SetUp();
        NorEnemy& near = spawn(1, 2, stepsAway(_start, 2));
        if (!stopped) spawn(1, 2, _target);
        teleport(ChuanSongCtrl::kItem);
        frames(1);
        if (stopped) running(hero())->stop();
        events();
        seconds(0.7);
        EXPECT_FALSE(puzzled(near)) << "stopped " << stopped;
        EXPECT_EQ(pauses(), stopped ? 0 : 1) << "stopped " << stopped;
        if (stopped) {
            EXPECT_NE(g_supFunction->getNoByPoint(hero().getPosition()), _target);
        }
    }
}

}  // namespace
}  // namespace state_test
