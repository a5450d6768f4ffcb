// Cell coordinates of a level map as the recipes write them ("x,y", counted from 1 at the bottom-left).
#pragma once

#include <string>
#include <vector>

#include "engine/base/cell_grid.h"

namespace levelgen {

using Cell = eng::CellCoord;

// How a shared layout is mirrored for one level.
struct Flip {
    bool x = false;
    bool y = false;
};

// A level map's cells at the size the tool draws its tiles.
class Grid : public eng::CellGrid {
public:
    static constexpr int kTile = 96;

    explicit Grid(int width = 20, int height = 11) : eng::CellGrid(width, height, {kTile, kTile}) {}
    int tile() const { return kTile; }
    Cell flipped(Cell c, Flip f) const { return {f.x ? width() + 1 - c.x : c.x, f.y ? height() + 1 - c.y : c.y}; }
};

// "x,y"; throws std::runtime_error naming the text when it is not a cell.
Cell parseCell(const std::string& text);

// "x1,y1 x2,y2 ...": a polyline of horizontal and vertical legs, returned as every cell it passes, in order.
std::vector<Cell> parseStroke(const std::string& text);

// The cells of the rectangle spanned by two corners given as "x1,y1 x2,y2" (or one cell "x,y").
std::vector<Cell> parseArea(const std::string& text);

}  // namespace levelgen
