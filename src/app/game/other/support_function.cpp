/*
 * Converts between points of the battle layer and cells of a grid, and makes random picks. start
 * has to run before the conversions, as it sets the grid, sizes and offset they read. The offset
 * is taken off points on the way in and added on the way out, so the grid itself works without it.
 * The direction and distance helpers are static and need no start, and the picks depend only on
 * _draw, which the constructor fills.
 */
#include "app/game/other/support_function.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "engine/scene/node.h"
#include "morvix/assert.h"
#include "morvix/log.h"

TiledRect TiledRect::of(const morvix::Value& object) {
    const auto field = [&object](const char* name) { return static_cast<float>(object[name].asNumber(0.0)); };
    return {field("x"), field("y"), field("width"), field("height")};
}

bool CellSet::contains(int no) const {
    // Bisection works only on ascending numbers, which the constructor takes on trust; getSearchNo
    // sorts before building the set.
    return std::binary_search(_cells.begin(), _cells.end(), no);
}

SupportFunction::SupportFunction() {
    // The engine is shared so that copies of the function continue one sequence instead of each
    // repeating the same numbers.
    _draw = [engine = std::make_shared<std::mt19937>(std::random_device{}())](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(*engine);
    };
}

void SupportFunction::start(const eng::Size& gridSize, const GridNum& gridNum, const eng::Vec2* mapOfs) {
    FZ_ASSERT(gridSize.width > 0 && gridSize.height > 0 && eng::CellGrid::isValidSide(gridNum.width) &&
                  eng::CellGrid::isValidSide(gridNum.height),
              "map geometry needs positive cell sizes and a grid of 1 to 1024 cells a side");
    _grid = eng::CellGrid(gridNum.width, gridNum.height, gridSize);
    _gridNum = gridNum;
    _mapSize = _grid.mapSize();
    _mapOfs = mapOfs != nullptr ? mapOfs : &kNoOffset;
}

int SupportFunction::getNoByPoint(const eng::Vec2& p) const {
    return _grid.number(getCoordByPoint(p));
}

std::optional<int> SupportFunction::getMapNoByPoint(const eng::Vec2& p) const {
    const eng::CellCoord c = getCoordByPoint(p);
    // The coordinate is tested, not the number, because a column beyond the row's end may give a
    // number that belongs to another cell.
    return _grid.contains(c) ? std::optional(_grid.number(c)) : std::nullopt;
}

eng::Vec2 SupportFunction::getCenterPointByXY(int x, int y) const {
    return _grid.centre({x, y}) + *_mapOfs;
}

std::vector<int> SupportFunction::getNosByTiledObj(const TiledRect& obj) const {
    // Sizes are whole cells in our maps; a partial cell at the right or bottom edge is left out.
    std::vector<int> cells;
    _grid.forCellsUnder({obj.x, obj.y, obj.width, obj.height}, [&cells](int no) { cells.push_back(no); });
    return cells;
}

eng::Vec2 SupportFunction::getTieldObjPos(const TiledRect& obj) const {
    // Uses the middle of the object; a point object has no size, so its own position is used.
    return _grid.pointOfTiled({obj.x + obj.width / 2, obj.y + obj.height / 2}) + *_mapOfs;
}

CellSet SupportFunction::getSearchNo(int startNo, int range, const WalkableFn& walkable) const {
    eng::CellGrid::Reach reach;
    // The start is the first step of the range.
    _grid.reach(startNo, range < 1 ? -1 : range - 1, walkable, reach);
    std::sort(reach.cells.begin(), reach.cells.end());
    return CellSet(std::move(reach.cells));
}

Direction SupportFunction::getDirByAngle(std::optional<double> angle) {
    // A missing angle counts as 0 and gives Right. Only one turn is added or removed: -30 becomes
    // 330, which is Right, while 800 becomes 440 and gives None. Each upper bound belongs to its
    // own sector, so 45 is Right and 135 is Up.
    double a = angle.value_or(0.0);
    if (a > 360) a -= 360;
    if (a < 0) a += 360;
    if (a > 45 && a <= 135) return Direction::Up;
    if (a > 135 && a <= 225) return Direction::Left;
    if (a > 225 && a <= 315) return Direction::Down;
    if (a <= 45 || (a > 315 && a <= 360)) return Direction::Right;
    return Direction::None;
}

bool SupportFunction::pointIsEqual(const eng::Vec2& p1, const eng::Vec2& p2) {
    return std::fabs(p1.x - p2.x) < 0.2f && std::fabs(p1.y - p2.y) < 0.2f;
}

// Recognizes only a shared column or row, within half a unit; points on a slanted line give false.
// p3 need not lie between the other two.
bool SupportFunction::pointIsInLine(const eng::Vec2& p1, const eng::Vec2& p2, const eng::Vec2& p3) {
    const bool sameColumn = std::fabs(p1.x - p2.x) < 0.5f && std::fabs(p3.x - p2.x) < 0.5f;
    const bool sameRow = std::fabs(p1.y - p2.y) < 0.5f && std::fabs(p3.y - p2.y) < 0.5f;
    return sameColumn || sameRow;
}

float SupportFunction::getDisByNode(const eng::Node& node1, const eng::Node& node2) {
    return node1.getPosition().distance(node2.getPosition());
}

float SupportFunction::getDisSqrByNode(const eng::Node& node1, const eng::Node& node2) {
    // Saves the square root, so compare the result with a squared range: a gap of 3 by 4 gives 25,
    // not 5.
    const eng::Vec2 d = node1.getPosition() - node2.getPosition();
    return d.dot(d);
}

std::optional<std::size_t> SupportFunction::getRdIndexByPro(std::size_t valueCount,
                                                            std::span<const double> weights) const {
    if (valueCount != weights.size()) {
        morvix::log("getRdByPro : list count is not equal !!!");
        return std::nullopt;
    }
    // Same pick as drawing from a list in which position k stands floor(weight k) times, without building it.
    long long total = 0;
    for (const double w : weights) total += w >= 1 ? static_cast<long long>(w) : 0;
    // Without this, _draw would be asked for a number from 1 to 0, which is no valid range.
    if (total == 0) return std::nullopt;
    long long ticket = _draw(1, static_cast<int>(total));
    // Each weight takes its share off the ticket until the ticket fits. Weights 2.7, 0.5 and 1
    // have shares 2, 0 and 1: tickets 1 and 2 pick position 0, and ticket 3 drops to 1, passes the
    // empty share and picks position 2.
    for (std::size_t k = 0; k < weights.size(); ++k) {
        const long long share = weights[k] >= 1 ? static_cast<long long>(weights[k]) : 0;
        if (ticket <= share) return k;
        ticket -= share;
    }
    return std::nullopt;
}
