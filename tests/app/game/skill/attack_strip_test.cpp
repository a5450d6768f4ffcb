/*
 * Checks the geometry that directional towers aim by: the rectangle in front of a tower, and the
 * neighbouring cell in a given direction. The strip tests use plain coordinates, while the
 * neighbour test needs a grid installed in g_supFunction first.
 */
#include "app/game/skill/attack_strip.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/game/other/support_function.h"
#include "app/ui/wdiget/map_cells.h"
#include "support/scoped_globals.h"

namespace {

// A tower at (300, 200) on 64-point cells: the strip is 64 wide and, here, 256 long.
struct StripCase {
    Direction dir;
    eng::Vec2 point;
    bool inside;
};

TEST(AttackStripTest, InsideOnlyStrictlyBetweenTheCorners) {
    const eng::Vec2 tower{300, 200};
    // Facing right, the strip spans x from 300 to 556 and y from 168 to 232, with all four edges
    // outside. Facing up it spans x from 268 to 332, so 331 is in and 332 is out. Facing down it
    // ends at 200 - 256 = -56.
    const StripCase cases[] = {
        {Direction::Right, {310, 200}, true},  {Direction::Right, {555, 231}, true},
        {Direction::Right, {300, 200}, false},  // the tower's own centre line
        {Direction::Right, {300, 260}, false},  // straight above the tower
        {Direction::Right, {400, 232}, false},  // half a cell above the centre line
        {Direction::Right, {400, 168}, false},  // half a cell below it
        {Direction::Right, {556, 200}, false},  // at the far end
        {Direction::Right, {250, 200}, false},  // behind the tower
        {Direction::Left, {100, 200}, true},   {Direction::Left, {400, 200}, false},
        {Direction::Up, {300, 450}, true},     {Direction::Up, {331, 300}, true},
        {Direction::Up, {332, 300}, false},    {Direction::Down, {300, 0}, true},
        {Direction::Down, {300, -56}, false},
    };
    for (const StripCase& c : cases) {
        SCOPED_TRACE(testing::Message() << enumValue(c.dir) << " (" << c.point.x << ", " << c.point.y << ")");
        EXPECT_EQ(AttackStrip(tower, c.dir, 256.0f, 64.0f).contains(c.point), c.inside);
    }
}

// Each corner lies half a width, 32 points, to one side of the centre line. Facing left, the
// left-hand side is down, so _p1 is (300, 168) and _p2 is (200, 232). _p1 is therefore not the
// smaller corner on both axes, and code that uses the corners must not assume it is.
TEST(AttackStripTest, CornersLieLeftOfTheFacingAtTheTowerAndRightOfItAtTheEnd) {
    const AttackStrip up({300, 200}, Direction::Up, 100.0f, 64.0f);
    EXPECT_EQ(up._p1, eng::Vec2(268, 200));
    EXPECT_EQ(up._p2, eng::Vec2(332, 300));
    const AttackStrip left({300, 200}, Direction::Left, 100.0f, 64.0f);
    EXPECT_EQ(left._p1, eng::Vec2(300, 168));
    EXPECT_EQ(left._p2, eng::Vec2(200, 232));
}

// Ten cells a row, five rows.
TEST(MapCellsTest, NeighboursStopAtTheMapsEdgesInsteadOfWrappingIntoTheNextRow) {
    SupportFunction grid;
    // Cells are numbered from 1, row by row upwards, so this grid holds 1 to 50 and a step up adds
    // 10.
    grid.start({64, 64}, {10, 5}, nullptr);
    test::ScopedGlobals globals;
    globals.set(g_supFunction, &grid);
    struct Case {
        int no;
        Direction dir;
        std::optional<int> next;
    };
    // 20 ends the second row and 21 starts the third, so neither may step into the other. 45 + 10
    // and 5 - 10 leave the grid, and 0 and 51 are no cells to start from.
    for (const Case c : {Case{15, Direction::Right, 16}, Case{15, Direction::Left, 14}, Case{15, Direction::Up, 25},
                         Case{15, Direction::Down, 5}, Case{20, Direction::Right, {}}, Case{21, Direction::Left, {}},
                         Case{45, Direction::Up, {}}, Case{5, Direction::Down, {}}, Case{0, Direction::Right, {}},
                         Case{51, Direction::Left, {}}}) {
        SCOPED_TRACE(testing::Message() << c.no << " " << enumValue(c.dir));
        EXPECT_EQ(map_cells::neighbour(c.no, c.dir), c.next);
    }
}

}  // namespace
