#include "app/game/other/support_function.h"

#include <algorithm>
#include <cmath>
#include <deque>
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
    return std::binary_search(_cells.begin(), _cells.end(), no);
}

SupportFunction::SupportFunction() {
    _draw = [engine = std::make_shared<std::mt19937>(std::random_device{}())](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(*engine);
    };
}

void SupportFunction::start(const eng::Size& gridSize, const GridNum& gridNum, const eng::Vec2* mapOfs) {
    FZ_ASSERT(gridSize.width > 0 && gridSize.height > 0 && gridNum.width > 0 && gridNum.height > 0,
              "map geometry needs positive cell and grid sizes");
    _gridSize = gridSize;
    _gridNum = gridNum;
    _mapSize = {gridSize.width * static_cast<float>(gridNum.width),
                gridSize.height * static_cast<float>(gridNum.height)};
    _mapOfs = mapOfs != nullptr ? mapOfs : &kNoOffset;
}

int SupportFunction::getNoByPoint(const eng::Vec2& p) const {
    const int column = static_cast<int>(std::floor((p.x - _mapOfs->x) / _gridSize.width)) + 1;
    const int row = static_cast<int>(std::floor((p.y - _mapOfs->y) / _gridSize.height)) + 1;
    return getNoByCoord(column, row);
}

int SupportFunction::getCoordXByNo(int no) const {
    const int x = no % _gridNum.width;
    return x == 0 ? _gridNum.width : x;
}

int SupportFunction::getCoordYByNo(int no) const {
    return no / _gridNum.width + (no % _gridNum.width != 0 ? 1 : 0);
}

eng::Vec2 SupportFunction::getCenterPointByXY(int x, int y) const {
    return {(static_cast<float>(x) - 0.5f) * _gridSize.width + _mapOfs->x,
            (static_cast<float>(y) - 0.5f) * _gridSize.height + _mapOfs->y};
}

std::vector<int> SupportFunction::getNosByTiledObj(const TiledRect& obj) const {
    // Sizes are whole cells in our maps; a partial cell at the right or bottom edge is left out.
    const int columns = static_cast<int>(std::floor(obj.width / _gridSize.width));
    const int rows = static_cast<int>(std::floor(obj.height / _gridSize.height));
    std::vector<int> cells;
    if (columns <= 0 || rows <= 0) return cells;
    cells.reserve(static_cast<std::size_t>(columns * rows));
    for (int i = 1; i <= columns; ++i) {
        for (int j = 1; j <= rows; ++j) {
            const eng::Vec2 centre{
                obj.x + _gridSize.width * (static_cast<float>(i) - 0.5f) + _mapOfs->x,
                _mapSize.height - obj.y - _gridSize.height * (static_cast<float>(j) - 0.5f) + _mapOfs->y};
            cells.push_back(getNoByPoint(centre));
        }
    }
    return cells;
}

eng::Vec2 SupportFunction::getTieldObjPos(const TiledRect& obj) const {
    return {obj.x + obj.width / 2 + _mapOfs->x, _mapSize.height - obj.y - obj.height / 2 + _mapOfs->y};
}

CellSet SupportFunction::getSearchNo(int startNo, int range, const WalkableFn& walkable) const {
    const int width = _gridNum.width;
    const int cellCount = width * _gridNum.height;
    std::vector<char> seen(static_cast<std::size_t>(cellCount) + 1, 0);
    std::vector<int> found;
    std::deque<std::pair<int, int>> queue{{startNo, 1}};
    while (!queue.empty()) {
        const auto [no, steps] = queue.front();
        queue.pop_front();
        if (steps > range || no < 1 || no > cellCount || seen[no] || !walkable(no)) continue;
        seen[no] = 1;
        found.push_back(no);
        if (no % width != 1 && width != 1) queue.emplace_back(no - 1, steps + 1);
        if (no % width != 0) queue.emplace_back(no + 1, steps + 1);
        queue.emplace_back(no - width, steps + 1);
        queue.emplace_back(no + width, steps + 1);
    }
    std::sort(found.begin(), found.end());
    return CellSet(std::move(found));
}

Direction SupportFunction::getDirByAngle(std::optional<double> angle) {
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

bool SupportFunction::pointIsInLine(const eng::Vec2& p1, const eng::Vec2& p2, const eng::Vec2& p3) {
    const bool sameColumn = std::fabs(p1.x - p2.x) < 0.5f && std::fabs(p3.x - p2.x) < 0.5f;
    const bool sameRow = std::fabs(p1.y - p2.y) < 0.5f && std::fabs(p3.y - p2.y) < 0.5f;
    return sameColumn || sameRow;
}

float SupportFunction::getDisByNode(const eng::Node& node1, const eng::Node& node2) {
    return node1.getPosition().distance(node2.getPosition());
}

float SupportFunction::getDisSqrByNode(const eng::Node& node1, const eng::Node& node2) {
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
    if (total == 0) return std::nullopt;
    long long ticket = _draw(1, static_cast<int>(total));
    for (std::size_t k = 0; k < weights.size(); ++k) {
        const long long share = weights[k] >= 1 ? static_cast<long long>(weights[k]) : 0;
        if (ticket <= share) return k;
        ticket -= share;
    }
    return std::nullopt;
}
