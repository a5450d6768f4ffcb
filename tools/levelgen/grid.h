// Cell coordinates of a level map: columns and rows counted from 1 at the bottom-left, as the game numbers cells.
#pragma once

#include <string>
#include <vector>

namespace levelgen {

struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
    auto operator<=>(const Cell&) const = default;
};

// How a shared layout is mirrored for one level.
struct Flip {
    bool x = false;
    bool y = false;
};

struct Grid {
    int width = 20;
    int height = 11;
    int tile = 96;

    int number(Cell c) const { return c.x + (c.y - 1) * width; }
    bool contains(Cell c) const { return c.x >= 1 && c.x <= width && c.y >= 1 && c.y <= height; }
    Cell flipped(Cell c, Flip f) const { return {f.x ? width + 1 - c.x : c.x, f.y ? height + 1 - c.y : c.y}; }
};

// "x,y"; throws std::runtime_error naming the text when it is not a cell.
Cell parseCell(const std::string& text);

// "x1,y1 x2,y2 ...": a polyline of horizontal and vertical legs, returned as every cell it passes, in order.
std::vector<Cell> parseStroke(const std::string& text);

// The cells of the rectangle spanned by two corners given as "x1,y1 x2,y2" (or one cell "x,y").
std::vector<Cell> parseArea(const std::string& text);

}  // namespace levelgen
