// An actor's death in the middle of a state: the live-status event marks every controller dead without its finish
// or stop, so nothing the state holds on the dead actor is touched.
#include <gtest/gtest.h>

#include <algorithm>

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

}  // namespace
}  // namespace state_test
