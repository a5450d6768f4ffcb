// The cell grid at its edges: broken coordinates stay off the map, rectangles are cut to it, and the reach
// counts steps the same way whichever way a search starts.
#include "engine/base/cell_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

const eng::CellGrid grid(4, 3, {10, 10});

TEST(CellGrid, SidesOutsideTheLimitMakeAnEmptyGrid) {
    EXPECT_TRUE(eng::CellGrid(0, 3).empty());
    EXPECT_TRUE(eng::CellGrid(4, eng::CellGrid::MAX_SIDE + 1).empty());
    EXPECT_TRUE(eng::CellGrid(4, 3, {0, 10}).empty());
    EXPECT_EQ(eng::CellGrid(eng::CellGrid::MAX_SIDE, eng::CellGrid::MAX_SIDE).cellCount(), 1024 * 1024);
}

TEST(CellGrid, FarAndBrokenPointsLandJustOffTheMap) {
    const float inf = std::numeric_limits<float>::infinity();
    for (const eng::Vec2 p : {eng::Vec2{1e30f, 5}, eng::Vec2{-inf, 5}, eng::Vec2{std::nanf(""), 5}, eng::Vec2{5, 1e30f},
                              eng::Vec2{5, -1e30f}}) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_FALSE(grid.contains(grid.cellAt(p)));
    }
}

TEST(CellGrid, RectanglesAreCutToTheMap) {
    std::vector<int> cells;
    const auto collect = [&cells](const eng::Rect& r) {
        cells.clear();
        grid.forCellsUnder(r, [&cells](int no) { cells.push_back(no); });
        return cells;
    };
    // Two columns hang off the left edge, one row off the top.
    EXPECT_EQ(collect({-20, -10, 40, 30}), (std::vector<int>{9, 5, 10, 6}));
    EXPECT_EQ(collect({0, 0, 1e30f, 1e30f}).size(), 12u);
    EXPECT_TRUE(collect({50, 0, 10, 10}).empty());
    EXPECT_TRUE(collect({0, 0, std::nanf(""), 10}).empty());
}

TEST(CellGrid, ReachCountsStepsAndStopsAtItsLimit) {
    // Every cell but the middle of the second row (6) is passable.
    const auto passable = [](int no) { return no != 6; };
    eng::CellGrid::Reach reach;
    grid.reach(5, 100, passable, reach);
    EXPECT_EQ(reach.cells.size(), 11u);
    EXPECT_EQ(reach.steps[7 - 1], 4);  // around the hole: 5 -> 9 -> 10 -> 11 -> 7, or below it
    EXPECT_FALSE(reach.reached(6));
    grid.reach(5, 1, passable, reach);
    EXPECT_EQ(reach.cells, (std::vector<int>{5, 9, 1}));
    grid.reach(6, 100, passable, reach);
    EXPECT_TRUE(reach.cells.empty());
    grid.reach(13, 100, passable, reach);
    EXPECT_TRUE(reach.cells.empty());
}

}  // namespace
