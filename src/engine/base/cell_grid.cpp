/*
 * Sides outside the valid range or cell sizes not above zero, NaN included, leave the grid empty.
 */
#include "engine/base/cell_grid.h"

namespace eng {

CellGrid::CellGrid(int width, int height, const Size& cellSize) {
    if (!isValidSide(width) || !isValidSide(height) || !(cellSize.width > 0) || !(cellSize.height > 0)) return;
    _width = width;
    _height = height;
    _cellSize = cellSize;
}

}  // namespace eng
