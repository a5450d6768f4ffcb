// An actor carried by a conveyor belt, against a stand-in of the belt that posts on every frame.
#include "app/game/ctrl/state/conveyor_state.h"

#include <gtest/gtest.h>

#include "app/game/ctrl/support/carrying_belt.h"
#include "state_battle.h"

namespace state_test {
namespace {

class StandInBelt : public Base, public CarryingBelt {};

class ConveyorTest : public StateBattleTest {
protected:
    static constexpr double kSpeed = 60.0;

    void SetUp() override {
        registerStandIn<StandInBelt>("Conveyor");
        StateBattleTest::SetUp();
        enterAndStart(1);
        _belt = static_cast<StandInBelt*>(g_objectCenter->create(TypeInfo::get("conveyor")));
        _belt->_hasTriggre = true;
        // The chase would count the discomfort down and turn the crab: these tests watch the belt alone.
        _crab = &spawn(1, 2, 8);
        withoutChase(*_crab);
        // Three cells to the right, starting under the crab.
        const int x = g_supFunction->getCoordXByNo(8);
        const int y = g_supFunction->getCoordYByNo(8);
        _cells = Value::newTable();
        for (int i = 0; i < 3; ++i) _cells.set(i + 1, g_supFunction->getNoByCoord(x + i, y));
    }
    // The belt's post of one frame.
    void carry() {
        post(*_crab, "inConveyorFloor", "InConveyorFloorCtrl",
             record({{"speed", kSpeed},
                     {"dir", enumValue(Direction::Right)},
                     {"tobj", _belt->_objectId},
                     {"Nos", _cells}}));
        frames(1);
    }
    // A controller that lets go ends in the runner's next pass.
    bool carried() const {
        const Control* belt = running(*_crab, "inConveyorFloor");
        return belt != nullptr && belt->_ctrlState == StateType::running;
    }

    StandInBelt* _belt = nullptr;
    NorEnemy* _crab = nullptr;
    Value _cells;
};

TEST_F(ConveyorTest, TheBeltCarriesAcrossItsCellsAtItsSpeedAndLetsGoBeyond) {
    const eng::Vec2 start = _crab->getPosition();
    const float width = g_supFunction->gridSize().width;
    int carriedFrames = 0;
    while (carriedFrames < 600) {
        carry();
        if (!carried()) break;
        ++carriedFrames;
    }
    const float moved = _crab->getPosition().x - start.x;
    EXPECT_NEAR(moved, (carriedFrames + 1) * kSpeed / 60.0, 1e-3);
    // From the middle of the first cell to past the end of the third.
    EXPECT_GE(moved, 2.5f * width);
    EXPECT_LT(moved, 2.5f * width + kSpeed / 60.0 + 1e-3);
    EXPECT_FLOAT_EQ(_crab->getPosition().y, start.y);
}

TEST_F(ConveyorTest, ABeltSwitchedOffMakesThatFramesStepAndLetsGo) {
    carry();
    ASSERT_TRUE(carried());
    const float before = _crab->getPosition().x;
    _belt->_hasTriggre = false;
    frames(1);
    EXPECT_FALSE(carried());
    EXPECT_NEAR(_crab->getPosition().x - before, kSpeed / 60.0, 1e-3);
}

TEST_F(ConveyorTest, AnEnemyCarriedAgainstItsWayWhenHitFeelsDiscomfortAtMostOnceASecond) {
    _crab->setStatus(StatusSlot::curDir, enumValue(Direction::Left), true);
    _crab->setStatus(StatusSlot::inOnDamage, true, true);
    struct Case {
        double left;
        double after;
    };
    for (const Case c : {Case{0.0, 1.5}, Case{0.6, 0.6}, Case{0.5, 1.5}}) {
        _crab->setStatus(StatusSlot::inNanShou, c.left, true);
        carry();
        EXPECT_DOUBLE_EQ(_crab->getStatus(StatusSlot::inNanShou).asNumber(), c.after) << "left " << c.left;
    }
}

}  // namespace
}  // namespace state_test
