#include "engine/base/cell_grid.h"

#include <cmath>

namespace eng {

CellGrid::CellGrid(int width, int height, const Size& cellSize) {
    if (!isValidSide(width) || !isValidSide(height) || !(cellSize.width > 0) || !(cellSize.height > 0)) return;
    _width = width;
    _height = height;
    _cellSize = cellSize;
}

CellCoord CellGrid::coord(int no) const {
    if (empty()) return {};
    const int x = no % _width;
    return {x == 0 ? _width : x, no / _width + (no % _width != 0 ? 1 : 0)};
}

Vec2 CellGrid::centre(CellCoord c) const {
    return {(static_cast<float>(c.x) - 0.5f) * _cellSize.width, (static_cast<float>(c.y) - 0.5f) * _cellSize.height};
}

CellCoord CellGrid::cellAt(Vec2 p) const {
    if (empty()) return {};
    return {boundedFloor(p.x / _cellSize.width) + 1, boundedFloor(p.y / _cellSize.height) + 1};
}

int CellGrid::boundedFloor(double value) {
    constexpr double bound = 2.0 * MAX_SIDE;
    if (!(value > -bound)) return -static_cast<int>(bound);
    if (value > bound) return static_cast<int>(bound);
    return static_cast<int>(std::floor(value));
}

}  // namespace eng
