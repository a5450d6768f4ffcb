// The rolling stone's line, warnings and crush, and the catapult's landing cell and throw.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "app/game/object/trap/rolling_stone.h"
#include "app/game/object/trap/throw_trap.h"
#include "trap_battle.h"

namespace trap_test {
namespace {

constexpr int kStone = 10, kCatapult = 7;

// The fixture map is 6 cells wide and 5 high; cell 1 is the lower left, 30 the upper right.
class DirectionalTrapsTest : public TrapBattleTest {
protected:
    // Only these cells are passable road.
    void roadOnly(std::initializer_list<int> cells) {
        // enterOnRoad turns the whole map into road, so it has to run before the map is cleared
        // and the listed cells are set.
        enterOnRoad();
        setRoadEverywhere(false);
        for (const int no : cells) setRoad(no, true);
    }
    RollingStone& stone(int cell, Direction dir) {
        auto& made = lay<RollingStone>(kStone, 1, cell);
        // Setting the facing works out the line at once; tests read _line straight afterwards
        // without running a frame.
        made.setDir(dir);
        return made;
    }
    ThrowTrap& catapult(int cell, Direction dir, int range = 3, bool working = false) {
        Value record = creation(kCatapult, 1, cell);
        // The range replaces the table's value in the record before the trap is created from it.
        record["properties"]["data"].set("range", range);
        // A facing under tiledData makes the trap start working as it is laid; without it the trap
        // waits for setWork. The this-> is needed because the local record hides the fixture's
        // helper of the same name.
        if (working) record.set("tiledData", this->record({{"dir", enumValue(dir)}}));
        auto& made = lay<ThrowTrap>(record);
        made.setDir(dir);
        return made;
    }
    // A black hole filed where the devices file theirs.
    void blackHole(int no) {
        auto& hole = _holes.emplace_back(std::make_unique<Object>());
        hole->_properties.set("name", "blackhole");
        model().insertNoSpaceData(no, 1, hole.get());
    }

    // Owns the holes. The cell index is handed only a raw pointer, so a hole has to stay here
    // until the catapult's target has been read.
    std::vector<std::unique_ptr<Object>> _holes;
};

TEST_F(DirectionalTrapsTest, TheStonesLineRunsOverTheRoadAndTakesTheEdgeCellWithoutTheRoadTest) {
    struct Case {
        int cell;
        Direction dir;
        std::initializer_list<int> road;
        std::vector<int> line;
    };
    // A row holds six cells, so 13 to 18 are one row and a step up or down is 6. The stone's own
    // cell opens the line though no case makes it road. From 13 to the right, 14 to 17 pass the
    // road test and 18 is taken as the edge; from 15, cell 16 is not road, so the line ends at
    // once and road at 17 does not count.
    const Case cases[] = {
        {13, Direction::Right, {14, 15, 16, 17}, {13, 14, 15, 16, 17, 18}},  // the row's last cell is not road
        {15, Direction::Right, {14, 17}, {15}},                              // no road ahead
        {18, Direction::Right, {19, 20}, {18}},                              // never round the row's end
        {16, Direction::Left, {14, 15}, {16, 15, 14, 13}},
        {15, Direction::Up, {21, 27}, {15, 21, 27}},  // ends on the map's top row
        {15, Direction::Down, {9, 3}, {15, 9, 3}},    // ends on the map's bottom row
        {15, Direction::Down, {9}, {15, 9}},
    };
    for (const Case& c : cases) {
        roadOnly(c.road);
        EXPECT_EQ(stone(c.cell, c.dir)._line, c.line) << c.cell << " " << enumValue(c.dir);
    }
}

TEST_F(DirectionalTrapsTest, ABridgeOpeningOrClosingOnTheLineChangesItWhileTheStoneRolls) {
    roadOnly({14, 15});
    RollingStone& rolling = stone(13, Direction::Right);
    rolling.setWork(true);
    frames(1);
    EXPECT_EQ(rolling._line, (std::vector<int>{13, 14, 15}));
    setRoad(16, true);
    frames(1);
    EXPECT_EQ(rolling._line, (std::vector<int>{13, 14, 15, 16}));
    // The line is worked out again during the frame. Closing 14 cuts it there, and 15 and 16 drop
    // out although they are still road.
    setRoad(14, false);
    frames(1);
    EXPECT_EQ(rolling._line, (std::vector<int>{13}));
}

TEST_F(DirectionalTrapsTest, OnItsLastUpdateTheStoneStillCrushes) {
    // Cell 16 is not road, so the line is cell 15 alone and the first update is also the last. The
    // enemy's 1000 health does not save it: the crush kills outright.
    roadOnly({15});
    NorEnemy& enemy = sturdy(15);
    RollingStone& rolling = stone(15, Direction::Right);
    rolling.setWork(true);
    rolling.update(1.0f / 60.0f);
    EXPECT_FALSE(rolling._isLive);
    EXPECT_LE(hp(enemy), 0.0);
}

TEST_F(DirectionalTrapsTest, AnEnemyBesideTheLineIsWarnedAndNotCrushedEvenWithinReach) {
    roadOnly({14, 15, 16, 20});
    RollingStone& rolling = stone(14, Direction::Right);
    // A point 10 above the stone, well within its reach, yet already in cell 20, the one above 14.
    // sturdy() takes an offset from the cell's centre, hence the subtraction.
    const eng::Vec2 above = rolling.getPosition() + eng::Vec2{0.0f, 10.0f};
    NorEnemy& beside = sturdy(14, above - g_supFunction->getCenterPointByNo(14));
    ASSERT_EQ(g_supFunction->getNoByPoint(beside.getPosition()), 20);
    NorEnemy& ahead = sturdy(16);
    rolling.setWork(true);
    rolling.update(1.0f / 60.0f);
    EXPECT_DOUBLE_EQ(hp(beside), kSturdy);
    EXPECT_TRUE(waiting(beside, "runAway"));
    EXPECT_TRUE(waiting(ahead, "runAway"));
    // The enemy beside the line is told to flee away from it, the one ahead to flee along the
    // roll.
    EXPECT_EQ(beside._logicCtrl->_waitQueue.back().data["runAwayDir"].asNumber(), enumValue(Direction::Up));
    EXPECT_EQ(ahead._logicCtrl->_waitQueue.back().data["runAwayDir"].asNumber(), enumValue(Direction::Right));
}

TEST_F(DirectionalTrapsTest, TheCatapultLandsOnTheFarthestRoadWithinRangeOrInTheBlackHoleNearestToIt) {
    struct Case {
        int cell;
        Direction dir;
        int range;
        std::initializer_list<int> road;
        std::initializer_list<int> holes;
        int target;
    };
    // The search starts at the cell a full range away, held within the row or column, and comes
    // back until it meets road. From 13 with range 3 it tries 16 first, so a gap at 15 does not
    // matter; with 16 closed it takes 15. From 15 with range 5 it would reach 20, in the next row,
    // and is held at 18.
    const Case cases[] = {
        {13, Direction::Right, 3, {14, 15, 16}, {}, 16},
        {13, Direction::Right, 3, {14, 16}, {}, 16},
        {13, Direction::Right, 3, {14, 15}, {}, 15},  // back from the cell beyond the road
        {13, Direction::Right, 3, {14, 15, 16}, {15}, 15},
        {13, Direction::Right, 3, {14, 15, 16}, {14, 15}, 15},  // the hole nearer the landing cell
        {15, Direction::Right, 5, {16, 17, 18, 19}, {}, 18},    // the row's last cell at most
        {13, Direction::Left, 3, {12, 11}, {}, 13},             // nothing to its left in the row
        {21, Direction::Up, 3, {27}, {}, 27},                   // the top row at most
        {9, Direction::Down, 3, {3}, {}, 3},
        {15, Direction::Right, 3, {}, {}, 15},  // no road: its own cell
    };
    for (const Case& c : cases) {
        roadOnly(c.road);
        for (const int hole : c.holes) blackHole(hole);
        EXPECT_EQ(catapult(c.cell, c.dir, c.range)._tNo, c.target) << c.cell << " " << enumValue(c.dir);
        // Holes are dropped only after the target is checked, so the next case starts with its
        // own.
        _holes.clear();
    }
}

TEST_F(DirectionalTrapsTest, TheCatapultThrowsEveryGroundEnemyOnItsCellButOnlyAFreeOneSetsItOff) {
    roadOnly({14, 15, 16, 17});
    NorEnemy& struggler = sturdy(15);
    struggler.setStatus(StatusSlot::inStruggle, true, true);
    ThrowTrap& trap = catapult(15, Direction::Right, 2, true);
    // Half a second with only the struggler on the cell: it cannot set the trap off, so the state
    // stays ready.
    play(0.5);
    EXPECT_FALSE(trap._triggered);
    EXPECT_EQ(trap._state, SkillState::ready);
    NorEnemy& free = sturdy(15);
    play(0.2);
    EXPECT_EQ(trap._state, SkillState::none);
    // Once the free enemy has triggered the throw, the struggler goes with it: the test for
    // starting a throw is stricter than the one for being thrown.
    for (const NorEnemy* thrown : {&struggler, &free}) EXPECT_EQ(status(*thrown, StatusSlot::curJob), "catapult");
    play(1.0);
    EXPECT_EQ(trap._state, SkillState::onCD);
    EXPECT_TRUE(trap._indicator->isShown());
    play(trap._attackCd);
    EXPECT_EQ(trap._state, SkillState::ready);
}

TEST_F(DirectionalTrapsTest, ACatapultLaidWithoutAFacingWaits) {
    roadOnly({14, 15, 16});
    sturdy(15);
    // The helper has set a facing, but no tiledData was given, so the trap is not working and
    // ignores the enemy on its cell.
    ThrowTrap& trap = catapult(15, Direction::Left);
    play(0.5);
    EXPECT_FALSE(trap._triggered);
    trap.setDir(Direction::Right);
    trap.setWork(true);
    // Range 3 from 15 points at 18; neither 18 nor 17 is road, so the landing cell comes back to
    // 16.
    EXPECT_EQ(trap._tNo, 16);
    play(0.3);
    EXPECT_EQ(trap._state, SkillState::none);
}

}  // namespace
}  // namespace trap_test
