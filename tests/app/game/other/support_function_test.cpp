/*
 * Pins down the grid arithmetic and the small helpers of SupportFunction with worked numbers.
 * start() sets the cell size, the map size and a pointer to the map offset, and the cell functions
 * build on these. Cells are numbered from 1, left to right and from the bottom row up, while Tiled
 * objects count y from the top, so their tests show the flip. The search takes walkability as a
 * function and the weighted pick its random draw, which lets tests feed both with known values.
 */
#include "app/game/other/support_function.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "morvix/assert.h"

namespace {

// Width 10, five rows of 64 x 64 cells, offset (0, 28): the geometry the cases below speak of.
class GridTest : public testing::Test {
protected:
    // The grid keeps the address of `offset`, not a copy, so `offset` must outlive it. Being
    // declared first in the fixture, it is destroyed last.
    void SetUp() override { grid.start({64, 64}, {10, 5}, &offset); }

    eng::Vec2 offset{0, 28};
    SupportFunction grid;
};

TEST_F(GridTest, CoordinatesAndCellNumbers) {
    // The number is x + (y - 1) * width, so (10, 2) gives 10 + 10 = 20.
    EXPECT_EQ(grid.getNoByCoord(1, 1), 1);
    EXPECT_EQ(grid.getNoByCoord(10, 2), 20);
    struct Case {
        int no, x, y;
    };
    // Multiples of the width are the delicate ones: 10 is column 10 of row 1, not column 0 of row
    // 2, and 50 is still in row 5.
    for (const Case c : {Case{10, 10, 1}, Case{11, 1, 2}, Case{1, 1, 1}, Case{50, 10, 5}, Case{41, 1, 5}}) {
        SCOPED_TRACE(c.no);
        EXPECT_EQ(grid.getCoordXByNo(c.no), c.x);
        EXPECT_EQ(grid.getCoordYByNo(c.no), c.y);
        const eng::Vec2 centre = grid.getCenterPointByNo(c.no);
        EXPECT_FLOAT_EQ(centre.x, (c.x - 0.5f) * 64);
        EXPECT_FLOAT_EQ(centre.y, (c.y - 0.5f) * 64 + 28);
        EXPECT_EQ(grid.getNoByPoint(centre), c.no);
    }
}

TEST_F(GridTest, PointsAtTheMapEdgesKeepTheArithmetic) {
    struct Case {
        eng::Vec2 p;
        int no;
    };
    // Nothing is clamped, so callers must check the range themselves. (-1, 100) is column 0 and,
    // with 100 - 28 = 72, row 2: 0 + 10 = 10. (10, 27) lies just under the offset, in row 0: 1 -
    // 10 = -9. Division has to round down; cutting towards zero would put x = -1 into column 1.
    const Case cases[] = {
        {{0, 28}, 1},       {{-1, 100}, 10},  // column 0 of row 2 is the last cell of row 1
        {{639.9f, 28}, 10}, {{640, 28}, 11},  // column 11 of row 1 is the first cell of row 2
        {{10, 27}, -9},     {{10, 348}, 51},  // below and above the map
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grid.getNoByPoint(c.p), c.no) << c.p.x << "," << c.p.y;
    }
}

TEST_F(GridTest, OffsetIsReadInPlace) {
    // Changed after start(), and it counts at once: cell 1 now begins at x = 100, so its centre is
    // at 100 + 32 = 132.
    offset = {100, 0};
    EXPECT_EQ(grid.getNoByPoint({100, 0}), 1);
    EXPECT_FLOAT_EQ(grid.getCenterPointByNo(1).x, 132);
}

TEST(SupportFunctionTest, MissingOffsetIsTheOrigin) {
    SupportFunction grid;
    grid.start({64, 64}, {10, 5}, nullptr);
    EXPECT_EQ(grid.mapOfs(), eng::Vec2(0, 0));
    // In pixels: 10 * 64 by 5 * 64.
    EXPECT_EQ(grid.mapSize(), eng::Size(640, 320));
    // A map width or cell width of zero would end up as a divisor in the cell arithmetic, so
    // start() refuses it.
    EXPECT_THROW(grid.start({64, 64}, {0, 5}, nullptr), morvix::AssertionError);
    EXPECT_THROW(grid.start({0, 64}, {10, 5}, nullptr), morvix::AssertionError);
}

TEST_F(GridTest, TiledObjectsCoverCellsColumnByColumnFromTheTop) {
    // y = 0 is the top edge and so row 5; x from 64 to 192 covers columns 2 and 3, which gives 42
    // and 43.
    EXPECT_EQ(grid.getNosByTiledObj({64, 0, 128, 64}), (std::vector<int>{42, 43}));
    // 192 down from the top begins row 2, and a height of 128 reaches through row 1. Column 1
    // gives 11 and 1, then column 2 gives 12 and 2.
    EXPECT_EQ(grid.getNosByTiledObj({0, 192, 128, 128}), (std::vector<int>{11, 1, 12, 2}));
    EXPECT_TRUE(grid.getNosByTiledObj({64, 0, 0, 0}).empty());
    EXPECT_TRUE(grid.getNosByTiledObj({64, 0, -64, 64}).empty());

    // The offset plays no part in which cells an object covers, unlike the object's centre point
    // tested below.
    offset = {500, -300};
    EXPECT_EQ(grid.getNosByTiledObj({64, 0, 128, 64}), (std::vector<int>{42, 43}));
}

TEST(SupportFunctionTest, TiledObjectsComeFromTheMapData) {
    morvix::Value point = morvix::Value::newTable();
    point.set("x", 100);
    point.set("y", 50);
    point.set("name", "spawn");
    // The table has no width or height; absent sizes are read as 0, which makes the object a
    // point.
    const TiledRect rect = TiledRect::of(point);
    EXPECT_EQ(rect.x, 100);
    EXPECT_EQ(rect.y, 50);
    EXPECT_EQ(rect.width, 0);
    EXPECT_EQ(rect.height, 0);
}

TEST_F(GridTest, TiledObjectCentre) {
    const eng::Vec2 point = grid.getTieldObjPos({100, 50, 0, 0});
    EXPECT_FLOAT_EQ(point.x, 100);
    // The flip and the offset together: 320 - 50 + 28 = 298.
    EXPECT_FLOAT_EQ(point.y, 298);
    const eng::Vec2 box = grid.getTieldObjPos({64, 0, 128, 64});
    EXPECT_FLOAT_EQ(box.x, 128);
    EXPECT_FLOAT_EQ(box.y, 320 - 32 + 28);
}

// A 10 x 5 map whose walkable cells are given by row, top row first ('#' walkable).
SupportFunction::WalkableFn roads(const std::array<const char*, 5>& rowsTopDown) {
    std::set<int> cells;
    for (int r = 0; r < 5; ++r) {
        // Row 0 of the drawing is the top of the map, y = 5. With r = 3, y is 2, and a '#' at
        // index 2 is x = 3, cell 3 + 10 = 13.
        const int y = 5 - r;
        for (int x = 1; x <= 10; ++x) {
            if (rowsTopDown[static_cast<std::size_t>(r)][x - 1] == '#') cells.insert(x + (y - 1) * 10);
        }
    }
    // The set is captured by value because the returned function outlives this call.
    return [cells](int no) { return cells.count(no) > 0; };
}

std::vector<int> cellsOf(const CellSet& set) {
    return {set.begin(), set.end()};
}

TEST_F(GridTest, SearchReachesWalkableCellsWithinRange) {
    const auto walkable = roads({
        "..........", "..........", "....#.....",
        "..####...#",  // row 2: cells 13-16 and 20
        "#...#.....",  // row 1: cells 1 and 5
    });
    struct Case {
        int start, range;
        std::vector<int> cells;
    };
    // The range counts the start cell: 0 finds nothing, 1 the start alone, 2 adds its direct
    // neighbours. From 15 those are 5, 14, 16 and 25; 13 lies behind 14 and needs range 3. A start
    // that is not walkable, such as 12, gives an empty set.
    const Case cases[] = {
        {15, 1, {15}}, {14, 1, {14}}, {12, 1, {}}, {15, 2, {5, 14, 15, 16, 25}}, {15, 3, {5, 13, 14, 15, 16, 25}},
        {1, 3, {1}},   {13, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " range " + std::to_string(c.range));
        EXPECT_EQ(cellsOf(grid.getSearchNo(c.start, c.range, walkable)), c.cells);
    }
    EXPECT_TRUE(grid.getSearchNo(15, 2, walkable).contains(25));
    EXPECT_FALSE(grid.getSearchNo(15, 2, walkable).contains(13));
}

TEST_F(GridTest, SearchNeverLeavesTheRowSideways) {
    const auto walkable = roads({"..........", "..........", "..........", "#.........", ".........#"});
    // Cell 10 ends row 1 and cell 11 begins row 2: neighbouring numbers at opposite edges of the
    // map. Stepping by plus or minus one without a row check would join them.
    EXPECT_EQ(cellsOf(grid.getSearchNo(10, 100, walkable)), (std::vector<int>{10}));
    EXPECT_EQ(cellsOf(grid.getSearchNo(11, 100, walkable)), (std::vector<int>{11}));
}

TEST(SupportFunctionTest, DirectionOfAnAngle) {
    struct Case {
        std::optional<double> angle;
        Direction dir;
    };
    // Each quarter includes its upper edge: 45 is still Right and 45.5 is Up, 315 is Down and 316
    // is Right again. No angle counts as Right. 800 gives None and is not wrapped to 80, which
    // would be Up.
    const Case cases[] = {
        {45, Direction::Right},           {45.5, Direction::Up},   {135, Direction::Up},
        {225, Direction::Left},           {315, Direction::Down},  {360, Direction::Right},
        {-100, Direction::Down},          {400, Direction::Right}, {800, Direction::None},
        {std::nullopt, Direction::Right}, {0, Direction::Right},   {180, Direction::Left},
        {-400, Direction::Right},         {316, Direction::Right},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SupportFunction::getDirByAngle(c.angle), c.dir) << c.angle.value_or(-9999);
    }
}

TEST(SupportFunctionTest, PointComparisons) {
    // A difference of 0.2 on one axis is already too much, in either direction.
    EXPECT_FALSE(SupportFunction::pointIsEqual({0, 0}, {0.2f, 0}));
    EXPECT_TRUE(SupportFunction::pointIsEqual({0, 0}, {0.19f, 0}));
    EXPECT_FALSE(SupportFunction::pointIsEqual({0, 0}, {0, -0.2f}));

    // Three points are in line when their x or their y values nearly agree: 0.4 off passes, 0.5
    // does not. A corner such as (0, 0), (50, 0), (50, 50) fails, although each pair shares an
    // axis.
    EXPECT_TRUE(SupportFunction::pointIsInLine({10, 0}, {10.4f, 50}, {10, 100}));
    EXPECT_TRUE(SupportFunction::pointIsInLine({0, 7}, {50, 7}, {100, 7.3f}));
    EXPECT_FALSE(SupportFunction::pointIsInLine({0, 0}, {50, 0}, {50, 50}));
    EXPECT_FALSE(SupportFunction::pointIsInLine({10, 0}, {10.5f, 50}, {10, 100}));
}

TEST(SupportFunctionTest, NodeDistances) {
    const auto a = eng::Node::create<eng::Node>();
    const auto b = eng::Node::create<eng::Node>();
    a->setPosition(10, 20);
    b->setPosition(13, 24);
    EXPECT_FLOAT_EQ(SupportFunction::getDisByNode(*a, *b), 5);
    EXPECT_FLOAT_EQ(SupportFunction::getDisSqrByNode(*a, *b), 25);
}

TEST(SupportFunctionTest, PngNames) {
    EXPECT_EQ(SupportFunction::getPng("tujian2px"), "tujian2px.png");
}

// A draw that hands out the given tickets in turn, so every pick is known.
SupportFunction::UniformDraw tickets(std::vector<int> values) {
    // mutable, because `next` moves on with each call; the list starts over when it runs out.
    return [values, next = std::size_t{0}](int lo, int hi) mutable {
        const int v = values[next++ % values.size()];
        // Checking the ticket against the asked range catches a wrong total: with weights 2 and 1,
        // ticket 3 needs `hi` to be at least 3.
        EXPECT_GE(v, lo);
        EXPECT_LE(v, hi);
        return v;
    };
}

TEST(SupportFunctionTest, WeightedPickFollowsTheTicketList) {
    SupportFunction picker;
    const std::array<std::string, 2> breaths{"breath_1", "breath_2"};
    const std::array<double, 2> weights{2, 1};
    picker.setRandom(tickets({1, 2, 3}));
    std::vector<std::string> picked;
    // Weights 2 and 1 make the ticket list breath_1, breath_1, breath_2, and the draw is a
    // position in it counted from 1.
    for (int i = 0; i < 3; ++i) picked.push_back(*picker.getRdByPro<std::string>(breaths, weights));
    EXPECT_EQ(picked, (std::vector<std::string>{"breath_1", "breath_1", "breath_2"}));

    // Weights below 1 take no tickets, fractions are cut to whole tickets.
    const std::array<int, 3> values{7, 8, 9};
    // Cut to 0, 1 and 2 tickets, the list is 8, 9, 9, so 7 can never come up.
    const std::array<double, 3> cut{0.9, 1.7, 2.2};
    picker.setRandom(tickets({1, 2, 3}));
    EXPECT_EQ(picker.getRdByPro<int>(values, cut), 8);
    EXPECT_EQ(picker.getRdByPro<int>(values, cut), 9);
    EXPECT_EQ(picker.getRdByPro<int>(values, cut), 9);
}

TEST(SupportFunctionTest, WeightedPickEdges) {
    SupportFunction picker;
    const std::array<bool, 2> flags{false, true};
    const std::array<double, 2> even{1, 1};
    picker.setRandom(tickets({1}));
    // A picked false is not the same as no pick, so the comparison is with a filled optional.
    EXPECT_EQ(picker.getRdByPro<bool>(flags, even), std::optional<bool>(false));

    const std::array<int, 1> one{5};
    const std::array<double, 1> weightOne{1};
    SupportFunction seeded;
    // No draw was set here, so the picker uses its own; a single ticket makes the result certain
    // anyway.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(seeded.getRdByPro<int>(one, weightOne), 5);

    const std::array<double, 1> none{0.5};
    // A weight of 0.5 yields no ticket, and an empty list gives nullopt, so a caller has to test
    // the result before using it.
    EXPECT_EQ(seeded.getRdByPro<int>(one, none), std::nullopt);

    testing::internal::CaptureStderr();
    // One value against two weights: the mismatch is printed and nothing is picked.
    EXPECT_EQ(seeded.getRdByPro<int>(one, even), std::nullopt);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("getRdByPro : list count is not equal !!!"),
              std::string::npos);
}

TEST(SupportFunctionTest, WeightedPickWithARealGeneratorKeepsTheRatio) {
    SupportFunction picker;
    std::mt19937 engine(12345);
    picker.setRandom([&engine](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine); });
    const std::array<int, 2> values{1, 2};
    const std::array<double, 2> weights{2, 1};
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) ++counts[*picker.getRdByPro<int>(values, weights)];
    // Two of three tickets should win about 2000 of 3000 draws, with a standard deviation near 26.
    // The margin of 120 leaves room for standard libraries whose distribution gives another
    // sequence for the same seed.
    EXPECT_NEAR(counts[1], 2000, 120);
    EXPECT_NEAR(counts[2], 1000, 120);
}

}  // namespace
