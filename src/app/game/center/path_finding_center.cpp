#include "app/game/center/path_finding_center.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/game/game_model.h"
#include "app/game/other/support_function.h"
#include "morvix/assert.h"
#include "morvix/log.h"
#include "native/path_finding.h"

namespace {

// Once the flight has turned off its straight run, it goes on for this many cells at most: far enough to clear the
// stone's lane, short enough that a fleeing crab comes back to the chase soon.
constexpr int kRunAwayCellsAfterTurn = 15;

// Steps by Direction value (None, Right, Up, Left, Down).
constexpr std::array<int, 5> kDx{0, 1, 0, -1, 0};
constexpr std::array<int, 5> kDy{0, 0, 1, 0, -1};

// Directions run counter-clockwise from Right, so the left of a heading is the next one and its right the one before.
int leftOf(int heading) {
    return heading % 4 + 1;
}
int rightOf(int heading) {
    return (heading + 2) % 4 + 1;
}

}  // namespace

PathFinding::PathFinding() = default;
PathFinding::~PathFinding() = default;

/* LIFE */

void PathFinding::initPathFinding() {
    const GameModel& model = *g_gameModel;
    _pathFinding =
        std::make_unique<qn::PathFinding>(model._mapOfs, model._gridSize, model._gridNum.width, model._gridNum.height);
    for (int no = 1; no <= model.cellCount(); ++no) {
        if (model.roadAt(no) != 1) {
            _pathFinding->setNodeInf(no, false);
        }
    }
}

void PathFinding::clear() {
    _pathFinding.reset();
}

/* ROUTES */

bool PathFinding::getPathByPos(const eng::Vec2& start, const eng::Vec2& end, Path& path, Path* route) {
    Path& raw = route != nullptr ? *route : _route;
    if (!_pathFinding->getPathByPos(start, end, raw)) {
        path.clear();
        return false;
    }
    mergePathPoint(raw, path);
    return true;
}

bool PathFinding::getPathByNo(int startNo, int endNo, Path& path) {
    if (!_pathFinding->getPathByNo(startNo, endNo, _route)) {
        path.clear();
        return false;
    }
    mergePathPoint(_route, path);
    return true;
}

void PathFinding::getRunAwayPathByPos(const eng::Vec2& start, Direction dir, Path& path) {
    FZ_ASSERT(dir != Direction::None, "PathFinding:getRunAwayPathByPos needs a direction");
    const GameModel& model = *g_gameModel;
    // Column and row straight from the point: a start beside the grid must not wrap into the row next to it.
    int x = static_cast<int>(std::floor((start.x - model._mapOfs.x) / model._gridSize.width)) + 1;
    int y = static_cast<int>(std::floor((start.y - model._mapOfs.y) / model._gridSize.height)) + 1;
    int heading = enumValue(dir);
    // 0 on the straight run; from the first turn on, the cells walked since.
    int afterTurn = 0;
    _walk.clear();
    while (afterTurn <= kRunAwayCellsAfterTurn) {
        _walk.push_back(getCenterPointByXY(x, y));
        int next = 0;
        for (const int turn : {leftOf(heading), rightOf(heading), heading}) {
            if (isRoad(x + kDx[turn], y + kDy[turn])) {
                next = turn;
                break;
            }
        }
        if (next == 0) {
            break;
        }
        if (afterTurn > 0 || next != heading) {
            ++afterTurn;
        }
        heading = next;
        x += kDx[heading];
        y += kDy[heading];
    }
    _walk.front() = start;
    if (_walk.size() == 1) {
        // Closed in: one unit along the flight still gives the mover a heading.
        const int d = enumValue(dir);
        _walk.push_back({start.x + static_cast<float>(kDx[d]), start.y + static_cast<float>(kDy[d])});
    }
    mergePathPoint(_walk, path);
}

void PathFinding::mergePathPoint(std::span<const eng::Vec2> points, Path& merged) {
    merged.assign(points.begin(),
                  points.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(points.size(), 2)));
    for (std::size_t i = 2; i < points.size(); ++i) {
        const std::size_t last = merged.size() - 1;
        if (SupportFunction::pointIsInLine(merged[last - 1], merged[last], points[i])) {
            merged[last] = points[i];
        } else {
            merged.push_back(points[i]);
        }
    }
}

/* CELLS */

void PathFinding::setNodeInfByNo(int no, bool isSafe) {
    const GameModel& model = *g_gameModel;
    if (!model.isCell(no)) {
        morvix::logf("PathFinding:setNodeInfByNo: cell %d is not on the map; ignored", no);
        return;
    }
    setCell(getCoordXByNo(no), getCoordYByNo(no), isSafe);
}

void PathFinding::setNodeInfByXY(int x, int y, bool isSafe) {
    setCell(x, y, isSafe);
}

void PathFinding::setNodeInfByRect(float x, float y, const eng::Size& size, bool isSafe) {
    const GameModel& model = *g_gameModel;
    const eng::Size& cell = model._gridSize;
    // The first and last index whose cell centre (index - 0.5) * cell lies in (centre - half, centre + half];
    // cells beyond the grid do not exist, so the range is cut to it.
    const auto range = [](float centre, float extent, float cellExtent, int cells) {
        const int first = static_cast<int>(std::floor((centre - extent / 2 + cellExtent / 2) / cellExtent + 1));
        const int last = static_cast<int>(std::floor((centre + extent / 2 - cellExtent / 2) / cellExtent + 1));
        return std::pair{std::max(first, 1), std::min(last, cells)};
    };
    const auto [firstX, lastX] = range(x, size.width, cell.width, model._gridNum.width);
    const auto [firstY, lastY] = range(y, size.height, cell.height, model._gridNum.height);
    for (int cx = firstX; cx <= lastX; ++cx) {
        for (int cy = firstY; cy <= lastY; ++cy) {
            setCell(cx, cy, isSafe);
        }
    }
}

void PathFinding::setCell(int x, int y, bool isSafe) {
    GameModel& model = *g_gameModel;
    if (x < 1 || x > model._gridNum.width || y < 1 || y > model._gridNum.height) {
        morvix::logf("PathFinding: cell column %d row %d is not on the map; ignored", x, y);
        return;
    }
    _pathFinding->setNodeInf(x, y, isSafe);
    model.setRoadAt(getNoByCoord(x, y), isSafe ? 1 : 0);
}

bool PathFinding::isRoad(int x, int y) const {
    const GameModel& model = *g_gameModel;
    return x >= 1 && x <= model._gridNum.width && y >= 1 && y <= model._gridNum.height &&
           model.roadAt(getNoByCoord(x, y)) == 1;
}

/* PASS-THROUGHS */

int PathFinding::getNoByCoord(int x, int y) const {
    return _pathFinding->getNoByCoord(x, y);
}
int PathFinding::getCoordXByNo(int no) const {
    return _pathFinding->getCoordXByNo(no);
}
int PathFinding::getCoordYByNo(int no) const {
    return _pathFinding->getCoordYByNo(no);
}
eng::Vec2 PathFinding::getCenterPointByNo(int no) const {
    return _pathFinding->getCenterPointByNo(no);
}
eng::Vec2 PathFinding::getCenterPointByXY(int x, int y) const {
    return _pathFinding->getCenterPointByXY(x, y);
}
int PathFinding::getNoByPoint(const eng::Vec2& p) const {
    return _pathFinding->getNoByPoint(p);
}
bool PathFinding::checkIsSafeByNo(int no) const {
    return _pathFinding->checkIsSafeByNo(no);
}
