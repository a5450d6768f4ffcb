// An enemy fleeing a rolling stone: the warnings that keep it fleeing, and the cornered jump into the sea.
#include "app/game/ctrl/state/flight_state.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "state_battle.h"

namespace state_test {
namespace {

// A crab on a controlled map is sent stone warnings, and the tests watch how long it keeps fleeing
// and when it queues a leap into the sea. The warnings are posted by hand, with no real stone
// involved, so a test chooses both the flee direction and the roll direction. Road cells are
// switched on or off to leave the crab a way out or to corner it. A jump is inspected while it
// still waits in the logic controller's queue, before it runs.
class FlightTest : public StateBattleTest {
protected:
    void SetUp() override {
        StateBattleTest::SetUp();
        enterAndStart(1);
        setRoadEverywhere(true);
        _crab = &spawn(1, 2, 8);
        _width = model()._gridSize.width;
    }
    // A warning of a stone one grid width to the crab's left, rolling rollDir.
    void warn(Direction flee, Direction rollDir) {
        const eng::Vec2 stone = _crab->getPosition() - eng::Vec2{_width, 0};
        post(*_crab, "runAway", "RunAwayCtrl",
             record({{"runAwayDir", enumValue(flee)},
                     {"rollDir", enumValue(rollDir)},
                     {"dangerR", _width},
                     {"dangerPos", record({{"x", stone.x}, {"y", stone.y}})}}));
    }
    // The result points into the queue itself, so it is good only until the queue next changes;
    // read it before running more frames.
    const StateData* queuedJump() const {
        for (const StateData& packet : _crab->_logicCtrl->_waitQueue) {
            if (packet.className->key() == "JumpCtrl") return &packet;
        }
        return nullptr;
    }
    NorEnemy* _crab = nullptr;
    float _width = 0.0f;
};

TEST_F(FlightTest, WarningsKeepTheFlightAndItEndsTwoSecondsAfterTheLast) {
    warn(Direction::Right, Direction::Right);
    frames(1);
    EXPECT_EQ(status(*_crab, StatusSlot::curJob), "runAway");
    EXPECT_EQ(status(*_crab, StatusSlot::curBehaviourState), "tao");
    // Twenty warnings span 3.2 s, longer than the two seconds a single one lasts, so the flight
    // survives only if each warning renews it.
    for (int i = 0; i < 20; ++i) {
        warn(Direction::Right, Direction::Right);
        seconds(0.16);
    }
    // 0.16 s since the last warning.
    ASSERT_NE(running(*_crab), nullptr);
    // Brackets the limit: 0.16 + 1.75 = 1.91 s after the last warning the flight still holds, and
    // at 2.06 s the chase is back.
    seconds(1.75);
    EXPECT_NE(running(*_crab), nullptr);
    seconds(0.15);
    EXPECT_TRUE(chasing(*_crab));
}

TEST_F(FlightTest, ACorneredEnemyAheadOfTheStoneJumpsIntoTheSea) {
    const int cell = 8;
    struct Case {
        Direction rollDir;
        bool jumps;
    };
    for (const Case c : {Case{Direction::Left, false}, Case{Direction::Right, true}}) {
        // Each case needs a fresh battle and a fresh crab, as the previous case changed the road.
        SetUp();
        // Always drawing the low bound makes the landing point predictable; it shows up below as
        // 40 off the cell's centre on both axes.
        g_supFunction->setRandom([](int lo, int) { return lo; });
        setRoadEverywhere(false);
        setRoad(cell, true);
        setRoad(cell - 1, true);  // the road back towards the stone
        // Drops whatever was already waiting, so that a jump found later can only stem from this
        // warning.
        _crab->_logicCtrl->_waitQueue.clear();
        warn(Direction::Right, c.rollDir);
        frames(1);
        const StateData* jump = queuedJump();
        // The stone lies to the crab's left. Rolling left it moves away and no jump is due;
        // rolling right it closes in.
        ASSERT_EQ(jump != nullptr, c.jumps) << enumValue(c.rollDir);
        if (!jump) continue;
        EXPECT_TRUE(jump->data["jumpInSea"].truthy());
        const eng::Vec2 ahead = g_supFunction->getCenterPointByNo(cell + 1);
        EXPECT_FLOAT_EQ(jump->data["target"]["x"].asNumber(), ahead.x - 40);
        EXPECT_FLOAT_EQ(jump->data["target"]["y"].asNumber(), ahead.y - 40);
    }
}

TEST_F(FlightTest, AtARowsEndTheSeaAheadLiesBeyondTheEdgeNotInTheNextRow) {
    // Cells are numbered row by row from 1, so this is the last cell of the second row and cell +
    // 1 is the first of the third.
    const int cell = 2 * model()._gridNum.width;
    g_supFunction->setRandom([](int lo, int) { return lo; });
    setRoadEverywhere(false);
    // The next number is road as well, so a check by number alone would take the crab for free to
    // run on.
    for (const int no : {cell - 1, cell, cell + 1}) setRoad(no, true);
    _crab->_node->setPosition(g_supFunction->getCenterPointByNo(cell));
    _crab->_logicCtrl->_waitQueue.clear();
    warn(Direction::Right, Direction::Right);
    frames(1);
    const StateData* jump = queuedJump();
    ASSERT_NE(jump, nullptr);
    // Measured one width on from the crab's own cell, because the centre of cell + 1 lies in
    // another row.
    const eng::Vec2 ahead = g_supFunction->getCenterPointByNo(cell) + eng::Vec2{_width, 0};
    EXPECT_FLOAT_EQ(jump->data["target"]["x"].asNumber(), ahead.x - 40);
    EXPECT_FLOAT_EQ(jump->data["target"]["y"].asNumber(), ahead.y - 40);
}

}  // namespace
}  // namespace state_test
