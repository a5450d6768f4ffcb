// The states that hold an actor for a time: the bear-trap hold, the puzzlement, the speed-up, the revival and a
// behaviour shown for a time.
#include "app/game/ctrl/state/timed_states.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/game/game_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/object/roles/test_player.h"
#include "engine/core/director.h"
#include "engine/scene/sprite.h"
#include "state_battle.h"

namespace state_test {
namespace {

TEST_F(StateBattleTest, ABearTrapHoldsForItsTimeAndASecondTrapAddsItsOwn) {
    enterAndStart(1);
    NorEnemy& crab = spawn(1, 2, 8);
    post(crab, "imprison", "ImprisonCtrl", record({{"time", 3}}));
    frames(1);
    auto* hold = running<ImprisonCtrl>(crab);
    ASSERT_NE(hold, nullptr);
    // Kept apart from the job, so that its parent can still be read after the hold is over.
    const auto picture = hold->_sp;
    EXPECT_EQ(picture->getParent(), model()._gameLayer);
    EXPECT_EQ(picture->getLocalZOrder(), -1);
    EXPECT_EQ(status(crab, StatusSlot::curBehaviourState), "breath");
    EXPECT_EQ(status(crab, StatusSlot::curJob), "imprison");
    seconds(2);
    post(crab, "imprison", "ImprisonCtrl", record({{"time", 3}}));
    // A lure refreshes the hold without a time of its own: the hold keeps its length.
    post(crab, "seduce", "SeduceCtrl");
    frames(1);
    // 3 s from each trap. The sum counts from the first trap, so about 2 s of the 6 are already
    // spent here.
    EXPECT_DOUBLE_EQ(hold->_time, 6.0);
    // 122 frames have run since the first trap. These 234 make 356, or 5.93 s, just short of the 6
    // s; the 12 after them make 368, or 6.13 s.
    seconds(3.9);
    EXPECT_EQ(running(crab), hold);
    seconds(0.2);
    // Only the address is compared: the job may be gone by now, so nothing may be read through
    // hold from here on.
    EXPECT_NE(running(crab), hold);
    EXPECT_EQ(picture->getParent(), nullptr);
    EXPECT_TRUE(chasing(crab));
}

TEST_F(StateBattleTest, TheTrapPictureGoesWithAnActorThatDiesInTheHold) {
    enterAndStart(1);
    NorEnemy& crab = spawn(1, 2, 8);
    post(crab, "imprison", "ImprisonCtrl", record({{"time", 3}}));
    frames(1);
    const auto picture = running<ImprisonCtrl>(crab)->_sp;
    // No frame runs after the death, so the picture has to leave its parent within die() itself.
    // The hold's own time, with nearly 3 s left, cannot have removed it.
    crab.die();
    EXPECT_EQ(picture->getParent(), nullptr);
}

TEST_F(StateBattleTest, PuzzlementLastsASecondAfterTheLastPuzzle) {
    // With the chase, a job is there to resume after the puzzlement. Without it the job slot falls
    // empty, which shows what the puzzlement itself leaves behind.
    for (const bool chases : {true, false}) {
        enterAndStart(1);
        NorEnemy& crab = spawn(1, 2, 8);
        // Has to come before the first frame, which would move the chase out of the wait queue.
        if (!chases) withoutChase(crab);
        // Puzzles at 0, 0.5 and 1 s, each posted while the one before still runs. The loop ends 30
        // frames after the last one; 27 more make 57, or 0.95 s, and another 6 make 63, or 1.05 s.
        for (int i = 0; i < 3; ++i) {
            post(crab, "yiWening", "YiWeningCtrl");
            seconds(0.5);
        }
        EXPECT_EQ(status(crab, StatusSlot::curJob), "yiWening");
        seconds(0.45);
        EXPECT_EQ(status(crab, StatusSlot::curJob), "yiWening");
        seconds(0.1);
        // The puzzled look stays until a job that resumes sets its own.
        if (chases) {
            EXPECT_TRUE(chasing(crab));
            EXPECT_EQ(status(crab, StatusSlot::curBehaviourState), "run");
        } else {
            EXPECT_EQ(running(crab), nullptr);
            EXPECT_EQ(status(crab, StatusSlot::curJob), "guard");
            EXPECT_EQ(status(crab, StatusSlot::curBehaviourState), "yiwen");
        }
    }
}

TEST_F(StateBattleTest, TheLastSpeedUpWinsAndItsEndRestoresTheSpeed) {
    enterAndStart(1);
    TestPlayer& me = hero();
    me.setStatus(StatusSlot::curBehaviourState, "run");
    const double base = me.getStatus(StatusSlot::curSpeed).asNumber();
    ASSERT_GT(base, 40.0);
    post(me, "speedUp", "SpeedUpCtrl", record({{"speed", 40}, {"time", 4}}));
    frames(1);
    EXPECT_DOUBLE_EQ(me.getStatus(StatusSlot::curSpeed).asNumber(), base + 40);
    // Speed-ups run in a slot of their own, not in curJob, so the slot has to be named.
    auto* first = running<SpeedUpCtrl>(me, "speedUp");
    EXPECT_EQ(first->_aniSp->getParent(), me._node.get());
    seconds(2);
    post(me, "speedUp", "SpeedUpCtrl", record({{"speed", 25}, {"time", 10}}));
    frames(1);
    // Adding the two would give base + 65 and keeping the stronger one base + 40. The later
    // speed-up replaces the earlier even though it is weaker.
    EXPECT_DOUBLE_EQ(me.getStatus(StatusSlot::curSpeed).asNumber(), base + 25);
    // 595 frames after the second post, or 9.92 s, the speed-up still runs; 12 more make 607, or
    // 10.12 s. The end of the first one, due at 4 s, must not cut the second short.
    seconds(9.9);
    EXPECT_NE(running(me, "speedUp"), nullptr);
    seconds(0.2);
    EXPECT_EQ(running(me, "speedUp"), nullptr);
    EXPECT_DOUBLE_EQ(me.getStatus(StatusSlot::curSpeed).asNumber(), base);
    EXPECT_FALSE(me.getStatus(StatusSlot::speedUp)["isIn"].truthy());
}

TEST_F(StateBattleTest, ARevivalDestroysTheEnemiesNearByRoadAndHalvesTheHitPoints) {
    enterAndStart(1);
    TestPlayer& me = hero();
    me.die();
    // The fixture's road is short: the whole map is made road, with a hero's cell that has road 3 and 7 steps away.
    setRoadEverywhere(true);
    int heroCell = 0;
    int nearCell = 0;
    int farCell = 0;
    // Stops at the first cell with road 7 steps away, so the hero's cell and both enemy cells come
    // from the same pass. If no cell qualifies, farCell stays 0 and the assertion below ends the
    // test.
    for (int no = 1; no <= model().cellCount() && farCell == 0; ++no) {
        heroCell = no;
        nearCell = stepsAway(no, 3);
        farCell = stepsAway(no, 7);
    }
    me._node->setPosition(g_supFunction->getCenterPointByNo(heroCell));
    ASSERT_NE(nearCell, 0);
    ASSERT_NE(farCell, 0);
    NorEnemy& close = spawn(1, 2, nearCell);
    NorEnemy& away = spawn(1, 2, farCell);
    post(me, "reborn", "RebornCtrl");
    frames(1);
    // The enemies 3 and 7 steps away lie on either side of the limit of the destruction; the exact
    // limit is not pinned here.
    EXPECT_EQ(close.getStatus(StatusSlot::curHp).asNumber(), 0.0);
    EXPECT_GT(away.getStatus(StatusSlot::curHp).asNumber(), 0.0);
    EXPECT_TRUE(me._hasLive);
    // Half is rounded down: 25 full hit points would leave 12.
    EXPECT_EQ(me.getStatus(StatusSlot::curHp).asNumber(), std::floor(me.getPropValue("hp").asNumber() / 2));
    EXPECT_FALSE(ctrl()._gameIsFinish);
    // The speed-up that comes with the revival is read a frame later, once its slot has been
    // filled.
    frames(1);
    ASSERT_NE(running(me, "speedUp"), nullptr);
    EXPECT_DOUBLE_EQ(running<SpeedUpCtrl>(me, "speedUp")->_speed, 40.0);
}

TEST_F(StateBattleTest, TheRevivalPausesASecondLaterUnlessItsJobEnded) {
    for (const bool ended : {false, true}) {
        enterAndStart(1);
        installHud();
        TestPlayer& me = hero();
        me.die();
        post(me, "reborn", "RebornCtrl");
        frames(1);
        // The world is not on a stage here; the delay runs on the hero's body as it would there.
        eng::Director::getInstance().getActionManager().resumeTarget(me.skeletonBody());
        // Stopped after the revival has begun but before its one-second delay is up, so the
        // pending pause has to be dropped with the job.
        if (ended) running(me)->stop();
        frames(1);
        // Drops what was heard so far, so that the count below covers the delay alone.
        events();
        runActions(1.05f);
        const std::vector<std::string> heard = events();
        EXPECT_EQ(std::ranges::count(heard, "pauseCallback"), ended ? 0 : 1) << "ended " << ended;
    }
}

// No packet names it; it is made and driven directly.
TEST_F(StateBattleTest, ABehaviourShowsForItsTime) {
    enterAndStart(1);
    NorEnemy& crab = spawn(1, 2, 8);
    auto& shown = static_cast<BehaviourCtrl&>(
        *g_objectCenter->create(TypeInfo::get("BehaviourCtrl"), crab, record({{"name", "yiwen"}, {"time", 0.5}})));
    // No slot holds this job, so begin() and finish() are called by hand, and reaching the finish
    // state does not by itself bring the call to finish(). The frames only let its time pass: 27
    // of the 30 that 0.5 s takes, then 6 more.
    shown.begin();
    EXPECT_EQ(status(crab, StatusSlot::curBehaviourState), "yiwen");
    seconds(0.45);
    EXPECT_EQ(shown._ctrlState, StateType::running);
    seconds(0.1);
    EXPECT_EQ(shown._ctrlState, StateType::finish);
    shown.finish();
    EXPECT_NE(status(crab, StatusSlot::curBehaviourState), "yiwen");
}

}  // namespace
}  // namespace state_test
