// An actor's death in the middle of a state: the death job takes over the state as the transition tables say, and
// the live-status event marks every controller dead without its finish or stop, so nothing the state holds on the
// dead actor is touched.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/game/ctrl/state/death_ctrl.h"
#include "app/game/ctrl/state/devour_ctrl.h"
#include "state_battle.h"

namespace state_test {
namespace {

TEST_F(StateBattleTest, DeathEndsEveryStateSilently) {
    struct Case {
        const char* state;
        const char* cls;
        Value data;
    };
    const Case cases[] = {
        {"imprison", "ImprisonCtrl", record({{"time", 3}})},
        {"yiWening", "YiWeningCtrl", {}},
        {"inSpike", "InSpikeCtrl", record({{"damage", 1}})},
        {"slide", "SlideCtrl", record({{"slideSpeed", 1}, {"slideDir", enumValue(Direction::Right)}})},
        {"push", "PushCtrl", record({{"dir", enumValue(Direction::Right)}})},
        {"jump", "JumpCtrl", record({{"target", record({{"x", 0}, {"y", 0}})}})},
        {"catapult", "ThrowCtrl", record({{"tNo", 9}})},
    };
    for (const Case& c : cases) {
        enterAndStart(1);
        setRoadEverywhere(true);
        NorEnemy& crab = spawn(1, 2, 8);
        post(crab, c.state, c.cls, c.data);
        frames(1);
        Control* job = running(crab);
        ASSERT_NE(job, nullptr) << c.state;
        const std::string shownJob(status(crab, StatusSlot::curJob));
        crab.die();
        EXPECT_FALSE(job->_isLive) << c.state;
        // No finish or stop ran: the job status it set is still there.
        EXPECT_EQ(status(crab, StatusSlot::curJob), shownJob) << c.state;
        EXPECT_NE(shownJob, "guard") << c.state;
    }
}

// The death job posted while another job runs: every job but the devouring is stopped (its stop releases the job
// status), the devouring is waited out.
TEST_F(StateBattleTest, TheDeathJobStopsEveryJobButTheDevouring) {
    struct Case {
        const char* state;
        const char* cls;
        Value data;
    };
    const Case cases[] = {
        {"imprison", "ImprisonCtrl", record({{"time", 3}})},
        {"yiWening", "YiWeningCtrl", {}},
        {"inSpike", "InSpikeCtrl", record({{"damage", 0}})},
        {"push", "PushCtrl", record({{"dir", enumValue(Direction::Right)}})},
        {"jump", "JumpCtrl", record({{"target", record({{"x", 0}, {"y", 0}})}})},
        {"catapult", "ThrowCtrl", record({{"tNo", 9}})},
    };
    for (const Case& c : cases) {
        enterAndStart(1);
        setRoadEverywhere(true);
        NorEnemy& crab = spawn(1, 2, 8);
        withoutChase(crab);
        post(crab, c.state, c.cls, c.data);
        frames(1);
        ASSERT_EQ(status(crab, StatusSlot::curJob), c.state);
        post(crab, "death", "DeathCtrl");
        frames(2);
        EXPECT_NE(dynamic_cast<DeathCtrl*>(running(crab)), nullptr) << c.state;
        EXPECT_EQ(status(crab, StatusSlot::curJob), "guard") << c.state;
    }
    enterAndStart(1);
    NorEnemy& crab = spawn(1, 2, 8);
    withoutChase(crab);
    post(crab, "devour", "DevourCtrl", record({{"type", 1}}));
    frames(1);
    ASSERT_EQ(status(crab, StatusSlot::curJob), "devour");
    post(crab, "death", "DeathCtrl");
    frames(2);
    EXPECT_NE(dynamic_cast<DevourCtrl*>(running(crab)), nullptr);
}

}  // namespace
}  // namespace state_test
