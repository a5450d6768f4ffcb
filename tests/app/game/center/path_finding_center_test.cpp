// The path-finding facade over a battle model whose road table a test draws: set-up, corner paths, the run-away
// walk, the cell setters that keep the finder and the road table together, and the chase without allocation.
#include "app/game/center/path_finding_center.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "app/game/game_model.h"
#include "support/scoped_globals.h"

namespace {

using Path = PathFinding::Path;

// Non-square cells and an offset, so a mixed-up axis or a forgotten offset shows.
const eng::Vec2 kOffset{10.0f, 28.0f};
const eng::Size kCell{64.0f, 48.0f};

struct Cell {
    int x = 0;
    int y = 0;
};

eng::Vec2 centreOf(Cell c) {
    return {(static_cast<float>(c.x) - 0.5f) * kCell.width + kOffset.x,
            (static_cast<float>(c.y) - 0.5f) * kCell.height + kOffset.y};
}

// A path as text: "S" for a first point at `start`, "x,y" for a cell centre, "S+(dx,dy)" for any other point.
std::string describe(const Path& path, const eng::Vec2& start) {
    std::string text;
    for (const eng::Vec2& p : path) {
        const bool first = text.empty();
        if (!first) text += ' ';
        const int x = static_cast<int>(std::floor((p.x - kOffset.x) / kCell.width)) + 1;
        const int y = static_cast<int>(std::floor((p.y - kOffset.y) / kCell.height)) + 1;
        char buffer[64];
        if (first && p == start) {
            std::snprintf(buffer, sizeof buffer, "S");
        } else if (centreOf({x, y}).distance(p) < 0.01f) {
            std::snprintf(buffer, sizeof buffer, "%d,%d", x, y);
        } else {
            std::snprintf(buffer, sizeof buffer, "S+(%g,%g)", p.x - start.x, p.y - start.y);
        }
        text += buffer;
    }
    return text;
}

// The battle model and its facade; the road table is drawn top row first: '#' passable road, 'x' blocked road,
// '.' no road.
class PathFacadeTest : public ::testing::Test {
protected:
    void TearDown() override { finder.clear(); }

    void build(const std::vector<std::string>& rows) {
        const int width = static_cast<int>(rows.front().size());
        const int height = static_cast<int>(rows.size());
        model._gridNum = {width, height};
        model._gridSize = kCell;
        model._mapOfs = kOffset;
        model._pathData.assign(static_cast<std::size_t>(width * height + 1), -1);
        for (int y = 1; y <= height; ++y) {
            for (int x = 1; x <= width; ++x) {
                const char c = rows[static_cast<std::size_t>(height - y)][static_cast<std::size_t>(x - 1)];
                road(x, y) = c == '#' ? 1 : c == 'x' ? 0 : -1;
            }
        }
        globals.set(g_gameModel, &model);
        finder.initPathFinding();
    }
    int no(int x, int y) const { return x + (y - 1) * model._gridNum.width; }
    int& road(int x, int y) { return model._pathData[static_cast<std::size_t>(no(x, y))]; }

    // The corner path between two cells' centres, as text, or "none".
    std::string route(Cell from, Cell to) {
        Path path;
        return finder.getPathByPos(centreOf(from), centreOf(to), path) ? describe(path, {}) : "none";
    }

    GameModel model;
    PathFinding finder;
    test::ScopedGlobals globals;
};

/* SET-UP AND CELLS */

TEST_F(PathFacadeTest, SetUpBlocksEveryCellThatIsNotAPassableRoad) {
    build({"#x.#"});
    EXPECT_TRUE(finder.checkIsSafeByNo(1));
    EXPECT_FALSE(finder.checkIsSafeByNo(2));
    EXPECT_FALSE(finder.checkIsSafeByNo(3));
    EXPECT_TRUE(finder.checkIsSafeByNo(4));
    EXPECT_EQ(route({1, 1}, {4, 1}), "none");
}

TEST_F(PathFacadeTest, ClosingAndOpeningACellChangesTheRoutesAndTheRoadTable) {
    build({
        "###",
        "#.#",
        "###",
    });
    EXPECT_EQ(route({1, 1}, {3, 1}), "1,1 3,1");
    finder.setNodeInfByNo(no(2, 1), false);
    EXPECT_EQ(road(2, 1), 0);
    EXPECT_EQ(route({1, 1}, {3, 1}), "1,1 1,3 3,3 3,1");
    finder.setNodeInfByNo(no(2, 1), true);
    EXPECT_EQ(road(2, 1), 1);
    EXPECT_EQ(route({1, 1}, {3, 1}), "1,1 3,1");

    finder.setNodeInfByXY(2, 3, false);
    EXPECT_EQ(road(2, 3), 0);
    EXPECT_FALSE(finder.checkIsSafeByNo(no(2, 3)));
}

TEST_F(PathFacadeTest, ACellOffTheMapIsIgnoredOnBothSides) {
    build({
        "###",
        "###",
    });
    const std::vector<int> before = model._pathData;
    finder.setNodeInfByNo(0, false);
    finder.setNodeInfByNo(7, false);
    // Column 4 of row 1 would be numbered as the first cell of row 2.
    finder.setNodeInfByXY(4, 1, false);
    finder.setNodeInfByXY(1, 3, false);
    EXPECT_EQ(model._pathData, before);
    EXPECT_TRUE(finder.checkIsSafeByNo(no(1, 2)));
}

// Cells of 64 x 48: column c has its centre at 64c - 32 and row r at 48r - 24, measured from the grid's corner.
TEST_F(PathFacadeTest, TheRectangleSetsTheCellsWhoseCentresItHolds) {
    build({
        "#####",
        "#####",
        "#####",
    });
    // x from 32 to 160 holds the centres 96 and 160 (the left edge on the centre 32 does not count); y from 24 to
    // 72 holds the centre 72 only.
    finder.setNodeInfByRect(96.0f, 48.0f, {128.0f, 48.0f}, false);
    std::string closed;
    for (int y = 1; y <= 3; ++y) {
        for (int x = 1; x <= 5; ++x) {
            if (road(x, y) == 0 && !finder.checkIsSafeByNo(no(x, y)))
                closed += std::to_string(x) + "," + std::to_string(y) + " ";
        }
    }
    EXPECT_EQ(closed, "2,2 3,2 ");
    // Reaching past the grid sets what lies on it; a rectangle narrower than any centre gap sets nothing.
    finder.setNodeInfByRect(320.0f, 24.0f, {100.0f, 10.0f}, false);
    EXPECT_EQ(road(5, 1), 0);
    EXPECT_EQ(road(4, 1), 1);
    finder.setNodeInfByRect(0.0f, 0.0f, {10.0f, 10.0f}, false);
    EXPECT_EQ(road(1, 1), 1);
}

/* ROUTES AND CORNERS */

TEST_F(PathFacadeTest, StraightRunsMergeAndCornersStay) {
    build({
        "............",
        "##########..",
        ".........#..",
        ".........###",
    });
    Path path, raw;
    const eng::Vec2 start = centreOf({1, 3}) + eng::Vec2{5.0f, 0.0f};
    ASSERT_TRUE(finder.getPathByPos(start, centreOf({10, 3}), path, &raw));
    EXPECT_EQ(raw.size(), 10u);
    EXPECT_EQ(describe(path, start), "S 10,3");
    ASSERT_TRUE(finder.getPathByPos(start, centreOf({12, 1}), path, &raw));
    EXPECT_EQ(raw.size(), 14u);
    EXPECT_EQ(raw.front(), start);
    EXPECT_EQ(describe(path, start), "S 10,3 10,1 12,1");
    ASSERT_TRUE(finder.getPathByNo(no(12, 1), no(10, 3), path));
    EXPECT_EQ(describe(path, {}), "12,1 10,1 10,3");
}

TEST_F(PathFacadeTest, NoRouteGivesNothingAndEmptiesTheBuffers) {
    build({"##.##"});
    Path path{centreOf({1, 1})}, raw{centreOf({1, 1})};
    EXPECT_FALSE(finder.getPathByPos(centreOf({1, 1}), centreOf({5, 1}), path, &raw));
    EXPECT_TRUE(path.empty());
    EXPECT_TRUE(raw.empty());
    path = raw = {centreOf({1, 1})};
    EXPECT_FALSE(finder.getPathByNo(1, 5, path));
    EXPECT_TRUE(path.empty());
}

TEST(PathMergeTest, KeepsTheEndsAndTheCornersWithinHalfAPoint) {
    const auto merged = [](const Path& points) {
        Path out;
        PathFinding::mergePathPoint(points, out);
        return out;
    };
    EXPECT_EQ(merged({}), Path{});
    EXPECT_EQ(merged({{1, 1}}), (Path{{1, 1}}));
    EXPECT_EQ(merged({{1, 1}, {5, 9}}), (Path{{1, 1}, {5, 9}}));
    // A wobble under half a point is still a straight run; one of half a point or more is a corner.
    EXPECT_EQ(merged({{0, 0}, {10, 0.4f}, {20, 0}, {30, 0.3f}}), (Path{{0, 0}, {30, 0.3f}}));
    EXPECT_EQ(merged({{0, 0}, {10, 0.5f}, {20, 0.5f}}), (Path{{0, 0}, {10, 0.5f}, {20, 0.5f}}));
    EXPECT_EQ(merged({{0, 0}, {0, 10}, {0, 20}, {10, 20}, {20, 20}, {20, 10}}),
              (Path{{0, 0}, {0, 20}, {20, 20}, {20, 10}}));
}

// On random roads every corner path runs only along the grid's axes and is exactly as long as its route: merging
// never cuts a corner nor drops a point where the route turns.
TEST_F(PathFacadeTest, CornerPathsCoverTheirRoutesOnRandomRoads) {
    std::mt19937 random(20);
    std::vector<std::string> rows(11, std::string(20, '#'));
    build(rows);
    Path path, raw;
    int routes = 0;
    for (int round = 0; round < 300; ++round) {
        for (int n = 1; n <= model.cellCount(); ++n) {
            finder.setNodeInfByNo(n, random() % 100 >= 30);
        }
        for (int q = 0; q < 10; ++q) {
            const Cell from{static_cast<int>(random() % 20) + 1, static_cast<int>(random() % 11) + 1};
            const Cell to{static_cast<int>(random() % 20) + 1, static_cast<int>(random() % 11) + 1};
            if (!finder.getPathByPos(centreOf(from), centreOf(to), path, &raw)) continue;
            ++routes;
            ASSERT_EQ(path.front(), raw.front());
            ASSERT_EQ(path.back(), raw.back());
            float length = 0.0f;
            for (std::size_t i = 1; i < path.size(); ++i) {
                ASSERT_TRUE(path[i].x == path[i - 1].x || path[i].y == path[i - 1].y) << "segment " << i;
                length += path[i].distance(path[i - 1]);
            }
            float rawLength = 0.0f;
            for (std::size_t i = 1; i < raw.size(); ++i) rawLength += raw[i].distance(raw[i - 1]);
            ASSERT_NEAR(length, rawLength, 0.01f);
        }
    }
    EXPECT_GT(routes, 1000) << "too few grids had routes to compare";
}

// Every chaser asks for a path to the hero into the buffers it keeps; once they have grown, no query allocates.
TEST_F(PathFacadeTest, TheChaseAllocatesNothing) {
    build({
        "####################",
        "#..#.....#..#.....##",
        "#.########.#######.#",
        "#.#......#.#.....#.#",
        "###.####.###.###.###",
        "..#.#..#.....#.#.#..",
        "###.##.#######.#.###",
        "#.#..#.......#.#...#",
        "#.################.#",
        "#........#.......#.#",
        "####################",
    });
    std::vector<Path> paths(40), raws(40);
    const eng::Vec2 hero = centreOf({5, 3});
    const auto chase = [&] {
        int found = 0;
        for (int i = 0; i < 200; ++i) {
            const Cell from{1 + (i * 7) % 20, 1 + (i * 3) % 11};
            found += finder.getPathByPos(centreOf(from), hero, paths[i % 40], i % 2 == 0 ? &raws[i % 40] : nullptr);
        }
        return found;
    };
    const int found = chase();
    ASSERT_GT(found, 20);
    const long before = allocation_counter::g_allocations.load();
    EXPECT_EQ(chase(), found);
    EXPECT_EQ(allocation_counter::g_allocations.load() - before, 0);
}

/* RUN-AWAY WALK */

struct RunAwayCase {
    const char* name;
    std::vector<std::string> rows;
    Cell start;
    Direction dir;
    const char* expected;  // the start point is S, cell centres x,y
};

void PrintTo(const RunAwayCase& c, std::ostream* os) {
    *os << c.name;
}

const RunAwayCase kRunAwayCases[] = {
    // Only the cell behind is road, and behind is never tried: one unit along the flight.
    {"BoxedInRunningUp", {"...", ".#.", ".#."}, {2, 2}, Direction::Up, "S S+(0,1)"},
    {"BoxedInRunningDown", {".#.", ".#.", "..."}, {2, 2}, Direction::Down, "S S+(0,-1)"},
    // The cell numbered after the last column's is the first of the next row; the walk never goes there, nor from
    // the first column into the row below.
    {"NoWrapPastTheLastColumn", {"#...", "...#"}, {4, 1}, Direction::Right, "S S+(1,0)"},
    {"NoWrapPastTheFirstColumn", {"#...", "...#"}, {1, 2}, Direction::Left, "S S+(-1,0)"},
    {"TurnsUpAtTheFirstOpening", {"..#...", "..#...", "######"}, {1, 1}, Direction::Right, "S 3,1 3,3"},
    {"LeftBeforeRightAtAJunction", {"#####", "..#..", "..#.."}, {3, 1}, Direction::Up, "S 3,3 1,3"},
    {"RightBeforeAhead", {"....", "####", ".#.."}, {1, 2}, Direction::Right, "S 2,2 2,1"},
    // Every step round the block turns, so nothing merges: the start and 15 cells after the first turn.
    {"CirclesATwoByTwoBlockToTheLimit",
     {"....", ".##.", ".##.", "...."},
     {2, 2},
     Direction::Right,
     "S 2,3 3,3 3,2 2,2 2,3 3,3 3,2 2,2 2,3 3,3 3,2 2,2 2,3 3,3 3,2"},
    // The straight run before the first turn does not count: 15 cells from (6,2), the first after the turn.
    {"FifteenCellsAfterTheFirstTurn",
     {".....#####################", ".....#....................", "######...................."},
     {1, 1},
     Direction::Right,
     "S 6,1 6,3 19,3"},
};

class RunAwayTest : public PathFacadeTest, public ::testing::WithParamInterface<RunAwayCase> {};

TEST_P(RunAwayTest, Walks) {
    const RunAwayCase& c = GetParam();
    build(c.rows);
    Path path;
    const eng::Vec2 start = centreOf(c.start);
    finder.getRunAwayPathByPos(start, c.dir, path);
    EXPECT_EQ(describe(path, start), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Road, RunAwayTest, ::testing::ValuesIn(kRunAwayCases),
                         [](const ::testing::TestParamInfo<RunAwayCase>& info) { return info.param.name; });

// The flight starts where the enemy stands, not at its cell's centre, and reads only the road table.
TEST_F(PathFacadeTest, TheRunAwayStartsAtThePointItself) {
    build({"####"});
    Path path;
    const eng::Vec2 start = centreOf({1, 1}) + eng::Vec2{7.0f, 0.0f};
    finder.getRunAwayPathByPos(start, Direction::Right, path);
    EXPECT_EQ(describe(path, start), "S 4,1");
    road(3, 1) = 0;
    finder.getRunAwayPathByPos(start, Direction::Right, path);
    EXPECT_EQ(describe(path, start), "S 2,1");
}

}  // namespace
