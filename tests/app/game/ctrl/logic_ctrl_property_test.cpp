/*
 * Feeds an actor's controller runner a long seeded run of random state packets, once for a hero
 * and once for an enemy, and checks the slot bookkeeping after every frame. Each round posts a few
 * packets, marks some running controllers finished, then runs one frame and compares the runner's
 * slots and stacks with the live controllers in the registry's pool. Once the packets are spent,
 * the actor is killed from inside its runner's update, and the ctrl pool must end up empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "test_actors.h"

namespace {

using namespace test_actors;

// The controller class that the game's senders name for each state.
constexpr std::pair<const char*, const char*> kStates[] = {
    {"chase", "ChaseCtrl"},
    {"goToPos", "GoToPosCtrl"},
    {"catapult", "ThrowCtrl"},
    {"devour", "DevourCtrl"},
    {"imprison", "ImprisonCtrl"},
    {"seduce", "SeduceCtrl"},
    {"slide", "SlideCtrl"},
    {"jump", "JumpCtrl"},
    {"runAway", "RunAwayCtrl"},
    {"attack", "AttackCtrl"},
    {"death", "DeathCtrl"},
    {"openBox", "OpenBoxCtrl"},
    {"chuanSong", "ChuanSongCtrl"},
    {"yiWening", "YiWeningCtrl"},
    {"push", "PushCtrl"},
    {"pull", "PullCtrl"},
    {"inSpike", "InSpikeCtrl"},
    {"reborn", "RebornCtrl"},
    {"inGlueFloor", "InGlueFloorCtrl"},
    {"tuiJin", "TuiJinCtrl"},
    {"inConveyorFloor", "InConveyorFloorCtrl"},
    {"speedUp", "SpeedUpCtrl"},
};

class RunnerPropertyTest : public RunnerTest, public ::testing::WithParamInterface<bool> {
protected:
    // Every live controller of the actor is either the one running in its slot or on its slot's stack, never both
    // and never twice; stacked ones wait paused.
    void expectOneRunningControllerPerSlot(const Object& actor) {
        const LogicCtrl& runner = *actor._logicCtrl;
        // Gathers every controller the runner refers to; a failed insert below means that one
        // controller sits in two places.
        std::set<const Control*> held;
        for (std::size_t s = 0; s < runner._runningStateSet.size(); ++s) {
            if (const Control* running = runner._runningStateSet[s]) {
                EXPECT_TRUE(held.insert(running).second);
                EXPECT_EQ(getSlotName(running->_stateName), s);
            }
            for (const Control* paused : runner._stateSlotsStack[s]) {
                EXPECT_TRUE(held.insert(paused).second);
                EXPECT_EQ(paused->_ctrlState, StateType::pause);
                EXPECT_EQ(getSlotName(paused->_stateName), s);
            }
        }
        // The pool also holds the runner itself, which is skipped. The two sets can match only
        // while no other actor has controllers in this registry.
        std::set<const Control*> live;
        for (auto [item, object] : _registry.pool(PoolId::ctrl).pair_iter()) {
            if (object->_isLive && object.get() != &runner) live.insert(static_cast<const Control*>(object.get()));
        }
        EXPECT_EQ(held, live);
    }
};

TEST_P(RunnerPropertyTest, TenThousandRandomPacketsKeepOneControllerPerSlotAndAllEndWithTheActor) {
    TestActor& actor = GetParam() ? hero() : enemy();
    // The fixed seed replays the same packets on each run with the same standard library.
    std::mt19937 random(20261231);
    const auto chance = [&random](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
    std::uniform_int_distribution<std::size_t> anyState(0, std::size(kStates) - 1);
    // The inner loop does the counting, so a round may overshoot: with 9999 posted, a draw of 4
    // ends at 10003. A draw of 0 still runs and checks a frame.
    for (int posted = 0; posted < 10000;) {
        for (int n = std::uniform_int_distribution<int>(0, 4)(random); n > 0; --n, ++posted) {
            const auto& [state, cls] = kStates[anyState(random)];
            post(actor, state, cls,
                 record({{"refuse", chance(10)},
                         {"cannotPause", chance(20)},
                         {"finishOnRefresh", chance(10)},
                         {"echo", chance(5)}}));
        }
        for (Control* running : actor._logicCtrl->_runningStateSet) {
            if (running != nullptr && running->_ctrlState == StateType::running && chance(15)) {
                running->setState(StateType::finish);
            }
        }
        frame();
        expectOneRunningControllerPerSlot(actor);
        // The helper's checks are non-fatal, so this ends the run at the first broken frame
        // instead of repeating the failure in later ones.
        if (HasFailure()) return;
    }
    // The actor dies inside its runner's update; the registry frees it in that pass and the runner in the next.
    const LogicCtrl& runner = *actor._logicCtrl;
    bool died = false;
    actor.liveEvent().connect(&died, [&died] { died = true; });
    globals.set(g_dieOnNextHook, &actor);
    post(actor, "speedUp", "SpeedUpCtrl");
    // The guard bounds the wait: if the death never comes, the assertion below fails instead of
    // the loop hanging.
    for (int guard = 0; !died && guard < 100; ++guard) frame();
    ASSERT_TRUE(died);
    for (const std::vector<Control*>& stack : runner._stateSlotsStack) EXPECT_TRUE(stack.empty());
    EXPECT_TRUE(runner._waitQueue.empty());
    frame();
    EXPECT_EQ(pooled(PoolId::ctrl), 0);
}

INSTANTIATE_TEST_SUITE_P(BothTableSets, RunnerPropertyTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Hero" : "Enemy"; });

}  // namespace
