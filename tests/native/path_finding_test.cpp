#include "native/path_finding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "allocation_counter.h"

namespace {

using allocation_counter::g_allocations;

using qn::PathFinding;

// Non-square cells and an offset, so a mixed-up axis or a forgotten offset shows.
const eng::Vec2 kOffset{10.0f, 28.0f};
const eng::Size kCell{64.0f, 48.0f};

struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

eng::Vec2 centreOf(Cell c) {
    return {(static_cast<float>(c.x) - 0.5f) * kCell.width + kOffset.x,
            (static_cast<float>(c.y) - 0.5f) * kCell.height + kOffset.y};
}

Cell cellOf(const eng::Vec2& p) {
    return {static_cast<int>(std::floor((p.x - kOffset.x) / kCell.width)) + 1,
            static_cast<int>(std::floor((p.y - kOffset.y) / kCell.height)) + 1};
}

// A map drawn as text, top row first: '#' blocked, '.' open, '*' open and on the one shortest route, 'S' and
// 'T' the open start and target, 's' and 't' a blocked start and target.
struct Picture {
    std::vector<std::string> rows;

    int width() const { return static_cast<int>(rows.front().size()); }
    int height() const { return static_cast<int>(rows.size()); }
    char at(Cell c) const { return rows[static_cast<std::size_t>(height() - c.y)][static_cast<std::size_t>(c.x - 1)]; }
    Cell find(char a, char b) const {
        for (int y = 1; y <= height(); ++y)
            for (int x = 1; x <= width(); ++x)
                if (at({x, y}) == a || at({x, y}) == b) return {x, y};
        return {};
    }
    int count(char mark) const {
        int n = 0;
        for (const std::string& row : rows) n += static_cast<int>(std::count(row.begin(), row.end(), mark));
        return n;
    }
    PathFinding finder() const {
        PathFinding f(kOffset, kCell, width(), height());
        for (int y = 1; y <= height(); ++y)
            for (int x = 1; x <= width(); ++x) {
                const char c = at({x, y});
                if (c == '#' || c == 's' || c == 't') f.setNodeInf(x, y, false);
            }
        return f;
    }
};

struct PathCase {
    const char* name;
    Picture picture;
    bool reachable;
};

const PathCase kPathCases[] = {
    {"straight run of ten cells", {{"S********T"}}, true},
    {"L along a corridor", {{"T###", "*###", "*###", "***S", "####"}}, true},
    {"corridor with turns", {{"S*#T..", "#*#*#.", "#***#.", "######"}}, true},
    {"around a blocked cell", {{".***.", ".S#T.", "#####"}}, true},
    {"boxed in start", {{"..#..", ".#S#.", "..#.T"}}, false},
    {"boxed in target", {{"S.#..", "..#T#", "...#."}}, false},
    {"blocked target", {{"S..t."}}, false},
    {"a blocked start is left", {{"s*T", "..."}}, true},
    // The last cell of row 1 and the first of row 2 have neighbouring numbers but share no edge.
    {"last column never wraps", {{"T##", "**S"}}, true},
    {"last column with no way round", {{"T.#", "##S"}}, false},
    {"walled-off halves", {{"S.#..", "..#.T", "..#.."}}, false},
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class PathCaseTest : public ::testing::TestWithParam<PathCase> {};

// Checks that `route` starts at `first` and steps one edge at a time through the centres of cells that `allowed`
// accepts, ending at the centre of `target`.
template <class Allowed>
void expectWalk(const PathFinding::Route& route, const eng::Vec2& first, Cell target, Allowed allowed) {
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.front(), first);
    Cell previous = cellOf(first);
    for (std::size_t i = 1; i < route.size(); ++i) {
        const Cell cell = cellOf(route[i]);
        EXPECT_EQ(route[i], centreOf(cell)) << "point " << i << " is no cell centre";
        EXPECT_EQ(std::abs(cell.x - previous.x) + std::abs(cell.y - previous.y), 1) << "point " << i;
        EXPECT_TRUE(allowed(cell)) << "point " << i << " in cell " << cell.x << "," << cell.y;
        previous = cell;
    }
    EXPECT_EQ(previous, target);
}

void expectMarkedRoute(const Picture& pic, const PathFinding::Route& route, const eng::Vec2& first) {
    ASSERT_EQ(route.size(), static_cast<std::size_t>(pic.count('*') + 2));
    const Cell target = pic.find('T', 't');
    expectWalk(route, first, target, [&](Cell c) { return pic.at(c) == '*' || c == target; });
}

TEST_P(PathCaseTest, FindsTheOneShortestRouteOrNone) {
    const Picture& pic = GetParam().picture;
    PathFinding finder = pic.finder();
    const Cell start = pic.find('S', 's'), target = pic.find('T', 't');
    const eng::Vec2 startPoint = centreOf(start) + eng::Vec2{5.0f, -7.0f};
    const eng::Vec2 endPoint = centreOf(target) + eng::Vec2{-3.0f, 11.0f};
    PathFinding::Route route;

    ASSERT_EQ(cellOf(startPoint), start);
    EXPECT_EQ(finder.getPathByPos(startPoint, endPoint, route), GetParam().reachable);
    if (GetParam().reachable)
        expectMarkedRoute(pic, route, startPoint);
    else
        EXPECT_TRUE(route.empty());

    const int startNo = start.x + (start.y - 1) * pic.width(), targetNo = target.x + (target.y - 1) * pic.width();
    EXPECT_EQ(finder.getPathByNo(startNo, targetNo, route), GetParam().reachable);
    if (GetParam().reachable) expectMarkedRoute(pic, route, centreOf(start));
}

INSTANTIATE_TEST_SUITE_P(Grid, PathCaseTest, ::testing::ValuesIn(kPathCases),
                         [](const ::testing::TestParamInfo<PathCase>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(PathFindingTest, OneCellGivesOnePointAndOffTheGridNothing) {
    PathFinding finder(kOffset, kCell, 4, 3);
    PathFinding::Route route{{1.0f, 1.0f}};
    const eng::Vec2 inside = centreOf({4, 1}) + eng::Vec2{3.0f, 3.0f};

    EXPECT_TRUE(finder.getPathByPos(inside, centreOf({4, 1}), route));
    EXPECT_EQ(route, PathFinding::Route{inside});

    // Just right of the last column of row 1 and just left of the first column of row 2: off the grid, not the
    // neighbouring row's cells.
    EXPECT_FALSE(finder.getPathByPos(centreOf({5, 1}), centreOf({1, 1}), route));
    EXPECT_TRUE(route.empty());
    EXPECT_FALSE(finder.getPathByPos(centreOf({1, 1}), centreOf({0, 2}), route));
    EXPECT_FALSE(finder.getPathByPos(centreOf({1, 0}), centreOf({1, 1}), route));
    EXPECT_FALSE(finder.getPathByPos(centreOf({1, 1}), centreOf({1, 4}), route));
    EXPECT_FALSE(finder.getPathByPos(centreOf({1, 1}), {std::nanf(""), 40.0f}, route));
    EXPECT_FALSE(finder.getPathByNo(0, 5, route));
    EXPECT_FALSE(finder.getPathByNo(5, 13, route));
}

// A grid the cell numbers cannot count, or with cells of no size, is refused rather than built wrong.
TEST(PathFindingTest, RefusesGridsWithoutCellsOrBeyondTheCellLimit) {
    EXPECT_THROW(PathFinding(kOffset, kCell, 0, 3), std::invalid_argument);
    EXPECT_THROW(PathFinding(kOffset, kCell, 4, eng::CellGrid::MAX_SIDE + 1), std::invalid_argument);
    EXPECT_THROW(PathFinding(kOffset, {0.0f, 48.0f}, 4, 3), std::invalid_argument);
    EXPECT_NO_THROW(PathFinding(kOffset, kCell, eng::CellGrid::MAX_SIDE, 1));
}

// Of the many shortest routes across open ground, the one with the fewest corners keeps a mover's path short.
TEST(PathFindingTest, AcrossOpenGroundTheRouteTurnsOnce) {
    PathFinding finder(kOffset, kCell, 6, 5);
    PathFinding::Route route;
    for (const auto& [from, to] : {std::pair{Cell{1, 1}, Cell{6, 5}}, std::pair{Cell{6, 1}, Cell{2, 5}}}) {
        ASSERT_TRUE(finder.getPathByPos(centreOf(from), centreOf(to), route));
        int turns = 0;
        for (std::size_t i = 2; i < route.size(); ++i)
            turns += (route[i].x - route[i - 1].x != route[i - 1].x - route[i - 2].x) ? 1 : 0;
        EXPECT_EQ(turns, 1) << from.x << "," << from.y;
    }
}

TEST(PathFindingTest, NumbersCellsFromTheBottomLeftRowByRow) {
    const PathFinding finder({0.0f, 28.0f}, {64.0f, 64.0f}, 10, 3);
    EXPECT_EQ(finder.getNoByCoord(1, 1), 1);
    EXPECT_EQ(finder.getNoByCoord(10, 2), 20);
    EXPECT_EQ(finder.getCoordXByNo(20), 10);
    EXPECT_EQ(finder.getCoordYByNo(20), 2);
    EXPECT_EQ(finder.getCoordXByNo(11), 1);
    EXPECT_EQ(finder.getCoordYByNo(11), 2);
    EXPECT_EQ(finder.getCenterPointByNo(11), (eng::Vec2{32.0f, 124.0f}));
    EXPECT_EQ(finder.getCenterPointByXY(10, 1), (eng::Vec2{608.0f, 60.0f}));
    EXPECT_EQ(finder.getNoByPoint({0.0f, 28.0f}), 1);
    EXPECT_EQ(finder.getNoByPoint({639.9f, 28.0f}), 10);
    EXPECT_EQ(finder.getNoByPoint({640.0f, 28.0f}), 11);
    EXPECT_TRUE(finder.checkIsSafeByNo(30));
    EXPECT_FALSE(finder.checkIsSafeByNo(0));
    EXPECT_FALSE(finder.checkIsSafeByNo(31));
}

TEST(PathFindingTest, RoutesFollowEveryChangeOfACell) {
    // Cells 1 to 5 along the bottom, 11 to 15 along the top; the long way round is 9 points, the bottom row 5.
    const Picture pic{{".....", ".###.", "S.#.T"}};
    PathFinding finder = pic.finder();
    struct Step {
        int no;
        bool passable;
        std::size_t points;  // 0: no route
    };
    const Step steps[] = {
        {8, true, 9},    // opens a dead end only
        {3, true, 5},    // the bottom row opens
        {3, true, 5},    // no change
        {3, false, 9},   // and closes again
        {13, false, 0},  // the long way closes too
        {13, true, 9},
    };
    PathFinding::Route route;
    ASSERT_TRUE(finder.getPathByNo(1, 5, route));
    EXPECT_EQ(route.size(), 9u);
    for (const Step& step : steps) {
        finder.setNodeInf(step.no, step.passable);
        EXPECT_EQ(finder.checkIsSafeByNo(step.no), step.passable);
        // Both directions, so the fields of two targets are seen to follow the change.
        for (const auto& [from, to] : {std::pair{1, 5}, std::pair{5, 1}}) {
            EXPECT_EQ(finder.getPathByNo(from, to, route), step.points > 0) << step.no << " from " << from;
            EXPECT_EQ(route.size(), step.points) << step.no << " from " << from;
        }
    }
}

// Steps from `from` to `to` over open cells by a plain breadth-first search (the start cell may be closed);
// -1 when there is no way.
int bfsSteps(const std::vector<char>& open, int width, int height, Cell from, Cell to) {
    auto at = [&](Cell c) { return static_cast<std::size_t>(c.x - 1 + (c.y - 1) * width); };
    if (!open[at(to)]) return -1;
    std::vector<int> steps(open.size(), -1);
    std::deque<Cell> queue{from};
    steps[at(from)] = 0;
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        if (c == to) return steps[at(c)];
        for (const Cell d : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            const Cell n{c.x + d.x, c.y + d.y};
            if (n.x < 1 || n.x > width || n.y < 1 || n.y > height || !open[at(n)] || steps[at(n)] >= 0) continue;
            steps[at(n)] = steps[at(c)] + 1;
            queue.push_back(n);
        }
    }
    return -1;
}

// Random walls on the battle's 20 x 11 grid, with cells opening and closing between queries and more targets than
// the finder keeps fields for: every route is as short as a breadth-first search says, and valid.
TEST(PathFindingTest, RoutesAreAsShortAsABreadthFirstSearchOnRandomGrids) {
    constexpr int kWidth = 20, kHeight = 11;
    std::mt19937 rng(20260);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto randomCell = [&] { return Cell{uniform(1, kWidth), uniform(1, kHeight)}; };
    int routes = 0;
    for (int grid = 0; grid < 1000; ++grid) {
        std::vector<char> open(kWidth * kHeight);
        const double wallShare = std::uniform_real_distribution<double>(0.0, 0.5)(rng);
        PathFinding finder(kOffset, kCell, kWidth, kHeight);
        for (int no = 1; no <= kWidth * kHeight; ++no) {
            open[no - 1] = std::bernoulli_distribution(wallShare)(rng) ? 0 : 1;
            if (!open[no - 1]) finder.setNodeInf(no, false);
        }
        std::vector<Cell> targets(10);
        for (Cell& t : targets) t = randomCell();
        PathFinding::Route route;
        for (int query = 0; query < 20; ++query) {
            if (uniform(0, 5) == 0) {
                const Cell c = randomCell();
                char& cell = open[c.x - 1 + (c.y - 1) * kWidth];
                cell = !cell;
                finder.setNodeInf(c.x, c.y, cell != 0);
            }
            const Cell from = randomCell(), to = targets[uniform(0, 9)];
            const bool byNo = uniform(0, 1) == 0;
            const eng::Vec2 first =
                byNo ? centreOf(from) : centreOf(from) + eng::Vec2{uniform(-31, 31) * 1.0f, uniform(-23, 23) * 1.0f};
            const bool found =
                byNo ? finder.getPathByNo(from.x + (from.y - 1) * kWidth, to.x + (to.y - 1) * kWidth, route)
                     : finder.getPathByPos(first, centreOf(to), route);
            const int steps = bfsSteps(open, kWidth, kHeight, from, to);
            ASSERT_EQ(found, steps >= 0) << "grid " << grid << " query " << query;
            if (!found) continue;
            ++routes;
            ASSERT_EQ(route.size(), static_cast<std::size_t>(steps) + 1) << "grid " << grid << " query " << query;
            expectWalk(route, first, to, [&](Cell c) { return open[c.x - 1 + (c.y - 1) * kWidth] != 0; });
        }
    }
    EXPECT_GT(routes, 5000) << "too few grids had routes to compare";
}

// The chase: many chasers ask for routes to the hero's cell in one frame, each into its own kept buffer.
TEST(PathFindingTest, RepeatedQueriesToOneTargetAllocateNothing) {
    const Picture pic{{
        "....................",
        ".##.#####.##.#####..",
        ".#........#.......#.",
        ".#.######.#.#####.#.",
        "...#....#...#...#...",
        "##.#.##.#####.#.#.##",
        "...#..#.......#.#...",
        ".#.##.#######.#.###.",
        ".#................#.",
        ".########.#######.#.",
        "....................",
    }};
    PathFinding finder = pic.finder();
    std::vector<PathFinding::Route> routes(40);
    const auto chase = [&] {
        int found = 0;
        for (int i = 0; i < 200; ++i) found += finder.getPathByNo(1 + (i * 37) % 220, 50, routes[i % 40]);
        return found;
    };
    const int found = chase();  // the buffers grow to their routes here
    ASSERT_GT(found, 100);
    const long before = g_allocations.load();
    EXPECT_EQ(chase(), found);
    EXPECT_EQ(g_allocations.load() - before, 0);
}

}  // namespace
