// An enemy lured along the road to a sounding lure, against a stand-in of the lure.
#include "app/game/ctrl/state/lure_state.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "state_battle.h"

namespace state_test {
namespace {

// Needs nothing of its own: the tests use only the position, id and live flag that it has as an
// Object.
class StandInLure : public Object {};

class LureTest : public StateBattleTest {
protected:
    // The class has to be registered before the lure is created, and the road laid before
    // stepsAway looks for a cell 3 steps from the crab's cell 8.
    void SetUp() override {
        registerStandIn<StandInLure>("DelayedSounder");
        StateBattleTest::SetUp();
        enterAndStart(1);
        setRoadEverywhere(true);
        _crab = &spawn(1, 2, 8);
        _lure = static_cast<StandInLure*>(g_objectCenter->create(TypeInfo::get("delayedsounder")));
        _lure->_node->setPosition(g_supFunction->getCenterPointByNo(stepsAway(8, 3)));
    }
    // The position is read when the packet is made, so moving the lure afterwards would not change
    // a packet already built.
    Value lureData() const {
        const eng::Vec2 at = _lure->getPosition();
        return record({{"tobj", _lure->_objectId}, {"pos", record({{"x", at.x}, {"y", at.y}})}});
    }
    NorEnemy* _crab = nullptr;
    StandInLure* _lure = nullptr;
};

TEST_F(LureTest, TheEnemyWalksToTheLureAndStandsCharmedUntilItIsGone) {
    post(*_crab, "seduce", "SeduceCtrl", lureData());
    frames(1);
    EXPECT_TRUE(_crab->getStatus(StatusSlot::inSeduce).truthy());
    EXPECT_EQ(status(*_crab, StatusSlot::curJob), "seduce");
    EXPECT_EQ(status(*_crab, StatusSlot::curBehaviourState), "meihuo");
    // Ample time for three steps of road, so the checks below see the crab after its arrival, with
    // the job still running.
    seconds(10);
    EXPECT_LT(_crab->getPosition().distance(_lure->getPosition()), 1.0f);
    EXPECT_EQ(status(*_crab, StatusSlot::curBehaviourState), "meihuo");
    ASSERT_NE(running(*_crab), nullptr);
    _lure->_isLive = false;
    // One frame for the job to notice that the lure is gone and end, one for the chase to resume.
    frames(2);
    EXPECT_TRUE(chasing(*_crab));
    EXPECT_FALSE(_crab->getStatus(StatusSlot::inSeduce).truthy());
}

TEST_F(LureTest, AWalkPausedBeforeItBeganPlansItsPathWhenResumed) {
    // Made directly and never begun, so resume() has to do the work of a beginning: plan the path
    // and set the job status.
    auto& walk = static_cast<SeduceCtrl&>(*g_objectCenter->create(TypeInfo::get("SeduceCtrl"), *_crab, lureData()));
    ASSERT_TRUE(walk.pause());
    walk.resume();
    EXPECT_EQ(walk._ctrlState, StateType::running);
    EXPECT_TRUE(walk._moveByPath.has_value());
    EXPECT_FALSE(walk._path.empty());
    EXPECT_EQ(status(*_crab, StatusSlot::curJob), "seduce");
}

}  // namespace
}  // namespace state_test
