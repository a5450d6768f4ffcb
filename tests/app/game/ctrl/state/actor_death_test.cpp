// An actor's death in the middle of a state: the death job takes over the state as the transition tables say, and
// the live-status event marks every controller dead without its finish or stop, so nothing the state holds on the
// dead actor is touched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game/ctrl/state/death_ctrl.h"
#include "app/game/ctrl/state/devour_ctrl.h"
#include "state_battle.h"

namespace state_test {
namespace {

class ActorDeathTest : public StateBattleTest {
protected:
    struct Job {
        const char* state;
        const char* cls;
        Value data;
    };
    std::vector<Job> jobs() const {
        return {
            {"imprison", "ImprisonCtrl", record({{"time", 3}})},
            {"yiWening", "YiWeningCtrl", {}},
            {"inSpike", "InSpikeCtrl", record({{"damage", 1}})},
            {"slide", "SlideCtrl", record({{"slideSpeed", 1}, {"slideDir", enumValue(Direction::Right)}})},
            {"push", "PushCtrl", record({{"dir", enumValue(Direction::Right)}})},
            {"jump", "JumpCtrl", record({{"target", record({{"x", 0}, {"y", 0}})}})},
            {"catapult", "ThrowCtrl", record({{"tNo", 9}})},
        };
    }
    // A fresh battle with one crab running the job, its own chase taken back.
    NorEnemy& crabRunning(const Job& job) {
        enterAndStart(1);
        setRoadEverywhere(true);
        NorEnemy& crab = spawn(1, 2, 8);
        withoutChase(crab);
        post(crab, job.state, job.cls, job.data);
        frames(1);
        return crab;
    }
};

TEST_F(ActorDeathTest, DeathEndsEveryStateSilently) {
    for (const Job& job : jobs()) {
        NorEnemy& crab = crabRunning(job);
        Control* running = StateBattleTest::running(crab);
        ASSERT_NE(running, nullptr) << job.state;
        const std::string shownJob(status(crab, StatusSlot::curJob));
        crab.die();
        EXPECT_FALSE(running->_isLive) << job.state;
        // No finish or stop ran: the job status it set is still there.
        EXPECT_EQ(status(crab, StatusSlot::curJob), shownJob) << job.state;
        EXPECT_NE(shownJob, "guard") << job.state;
    }
}

// The death job posted while another job runs: every job but the devouring is stopped (its stop releases the job
// status), the devouring is waited out.
TEST_F(ActorDeathTest, TheDeathJobStopsEveryJobButTheDevouring) {
    for (const Job& job : jobs()) {
        NorEnemy& crab = crabRunning(job);
        ASSERT_EQ(status(crab, StatusSlot::curJob), job.state);
        post(crab, "death", "DeathCtrl");
        frames(2);
        EXPECT_NE(dynamic_cast<DeathCtrl*>(running(crab)), nullptr) << job.state;
        EXPECT_EQ(status(crab, StatusSlot::curJob), "guard") << job.state;
    }
    NorEnemy& crab = crabRunning({"devour", "DevourCtrl", record({{"type", 1}})});
    ASSERT_EQ(status(crab, StatusSlot::curJob), "devour");
    post(crab, "death", "DeathCtrl");
    frames(2);
    EXPECT_NE(dynamic_cast<DevourCtrl*>(running(crab)), nullptr);
}

}  // namespace
}  // namespace state_test
