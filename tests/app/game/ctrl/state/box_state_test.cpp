// The hero hauling a water box, against a stand-in of the box.
#include "app/game/ctrl/state/box_state.h"

#include <gtest/gtest.h>

#include "app/game/ctrl/support/hauled_box.h"
#include "app/game/object/roles/test_player.h"
#include "state_battle.h"

namespace state_test {
namespace {

// Counts the calls the haul makes on its box, so a test can tell an opening that ran out from one
// that was cancelled.
class StandInBox : public Base, public HauledBox {
public:
    void triggerBox() override { ++triggered; }
    void CancelTriggerBox() override { ++cancelled; }

    int triggered = 0;
    int cancelled = 0;
};

class BoxTest : public StateBattleTest {
protected:
    void SetUp() override {
        registerStandIn<StandInBox>("WaterBox");
        StateBattleTest::SetUp();
        enterAndStart(1);
        _box = static_cast<StandInBox*>(g_objectCenter->create(TypeInfo::get("waterbox")));
        // The packet names the box by its object id, not by a pointer.
        post(hero(), "openBox", "OpenBoxCtrl", record({{"box", _box->_objectId}}));
        frames(1);
    }
    StandInBox* _box = nullptr;
};

TEST_F(BoxTest, TheHaulShowsUntilTheBoxOpens) {
    EXPECT_EQ(_box->triggered, 1);
    EXPECT_EQ(status(hero(), StatusSlot::curBehaviourState), "la");
    EXPECT_EQ(running(hero())->_stateName, fsmTables().stateNameToInfo.find("openBox"));
    _box->_isFinish = true;
    // One frame lets the controller see the finished box, and the runner clears the slot in its
    // next pass.
    frames(2);
    EXPECT_EQ(running(hero()), nullptr);
    EXPECT_NE(status(hero(), StatusSlot::curBehaviourState), "la");
    // A haul that ends by itself must not cancel the opening; only a stop does.
    EXPECT_EQ(_box->cancelled, 0);
}

TEST_F(BoxTest, AStopCancelsTheOpeningAndAGoneBoxEndsTheHaul) {
    running(hero())->stop();
    EXPECT_EQ(_box->cancelled, 1);
    post(hero(), "openBox", "OpenBoxCtrl", record({{"box", _box->_objectId}}));
    frames(1);
    EXPECT_EQ(_box->triggered, 2);
    // The box is only marked dead here, and that alone must end the haul.
    _box->_isLive = false;
    frames(2);
    EXPECT_EQ(running(hero()), nullptr);
}

}  // namespace
}  // namespace state_test
