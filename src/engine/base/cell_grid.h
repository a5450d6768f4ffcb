// The cells of a tile map: their numbers (x + (y - 1) * width, x and y counted from 1 at the bottom-left), their
// centres, the cells under the map's objects, the four neighbours of a cell and the reach over passable cells.
// The one cell arithmetic of the game: the data check, the battle's grid helpers, the path finder and the level
// tool all count cells through it.
#pragma once

#include <cmath>
#include <compare>
#include <cstddef>
#include <vector>

#include "engine/base/rect.h"
#include "engine/base/size.h"
#include "engine/base/vec2.h"

namespace eng {

struct CellCoord {
    int x = 0;
    int y = 0;
    bool operator==(const CellCoord&) const = default;
    auto operator<=>(const CellCoord&) const = default;
};

class CellGrid {
public:
    // Far above any level's map, and small enough that no cell count or cell number overflows.
    static constexpr int MAX_SIDE = 1024;

    // The cells reached by a search: reuse one between searches and it allocates only when a map grows.
    struct Reach {
        // By cell number - 1: the fewest steps from the start (which is 0), or -1 where not reached.
        std::vector<int> steps;
        // The cells reached, nearest first.
        std::vector<int> cells;
        bool reached(int no) const { return no >= 1 && no <= static_cast<int>(steps.size()) && steps[no - 1] >= 0; }
    };

    CellGrid() = default;
    // A map of width x height cells of cellSize points; sides outside 1..MAX_SIDE make an empty grid.
    CellGrid(int width, int height, const Size& cellSize = {1.0f, 1.0f});
    static bool isValidSide(long long side) { return side >= 1 && side <= MAX_SIDE; }

    /* SIZE */
    int width() const { return _width; }
    int height() const { return _height; }
    int cellCount() const { return _width * _height; }
    bool empty() const { return cellCount() == 0; }
    const Size& cellSize() const { return _cellSize; }
    Size mapSize() const {
        return {_cellSize.width * static_cast<float>(_width), _cellSize.height * static_cast<float>(_height)};
    }

    /* NUMBERS (numbers of cells off the map keep the arithmetic: column 0 of a row is the last cell of the row below)
     * The numbers and points are inline: the path finder turns every query's ends and every cell of its routes
     * through them. */
    bool contains(CellCoord c) const { return c.x >= 1 && c.x <= _width && c.y >= 1 && c.y <= _height; }
    bool containsNo(int no) const { return no >= 1 && no <= cellCount(); }
    int number(CellCoord c) const { return c.x + (c.y - 1) * _width; }
    CellCoord coord(int no) const {
        if (empty()) return {};
        const int x = no % _width;
        return {x == 0 ? _width : x, no / _width + (no % _width != 0 ? 1 : 0)};
    }

    /* POINTS (map points: origin at the map's bottom-left corner, y up) */
    Vec2 centre(CellCoord c) const {
        return {(static_cast<float>(c.x) - 0.5f) * _cellSize.width,
                (static_cast<float>(c.y) - 0.5f) * _cellSize.height};
    }
    Vec2 centre(int no) const { return centre(coord(no)); }
    // The cell under a point; a point far off the map gives a cell just beyond its edge.
    CellCoord cellAt(Vec2 p) const {
        if (empty()) return {};
        return {boundedFloor(p.x / _cellSize.width) + 1, boundedFloor(p.y / _cellSize.height) + 1};
    }

    /* TILE-MAP OBJECTS (pixels from the map's top-left corner, y down, as the map editor stores them) */
    Vec2 pointOfTiled(Vec2 tiled) const { return {tiled.x, mapSize().height - tiled.y}; }
    // The cells whose centres a tile-map rectangle covers, as many whole cells as fit, column by column from its
    // left edge and each column from the top down; cells off the map are left out.
    template <class Visit>
    void forCellsUnder(const Rect& tiled, Visit&& visit) const;

    /* NEIGHBOURS AND REACH */
    // The cells right, left, above and below on the map.
    template <class Visit>
    void forNeighbours(int no, Visit&& visit) const;
    // Every cell reachable from startNo through passable neighbours in at most maxSteps steps (negative: none);
    // a start off the map or not passable reaches nothing.
    template <class Passable>
    void reach(int startNo, int maxSteps, const Passable& passable, Reach& out) const;

private:
    // floor(value), bounded so that far or broken values (infinite, not a number) land off the map and every
    // number made of them stays in range.
    static int boundedFloor(double value) {
        constexpr double bound = 2.0 * MAX_SIDE;
        if (!(value > -bound)) return -static_cast<int>(bound);
        if (value > bound) return static_cast<int>(bound);
        return static_cast<int>(std::floor(value));
    }

    int _width = 0;
    int _height = 0;
    Size _cellSize;
};

template <class Visit>
void CellGrid::forCellsUnder(const Rect& tiled, Visit&& visit) const {
    if (empty()) return;
    const int columns = boundedFloor(tiled.size.width / _cellSize.width);
    const int rows = boundedFloor(tiled.size.height / _cellSize.height);
    if (columns <= 0 || rows <= 0) return;
    // The centres of the covered cells step a whole cell at a time, so the columns and rows are consecutive.
    const CellCoord first =
        cellAt(pointOfTiled({tiled.origin.x + _cellSize.width / 2, tiled.origin.y + _cellSize.height / 2}));
    const int left = first.x < 1 ? 1 : first.x;
    const int right = first.x + columns - 1 > _width ? _width : first.x + columns - 1;
    const int top = first.y > _height ? _height : first.y;
    const int bottom = first.y - rows + 1 < 1 ? 1 : first.y - rows + 1;
    for (int x = left; x <= right; ++x)
        for (int y = top; y >= bottom; --y) visit(number({x, y}));
}

template <class Visit>
void CellGrid::forNeighbours(int no, Visit&& visit) const {
    const CellCoord c = coord(no);
    if (c.x < _width) visit(no + 1);
    if (c.x > 1) visit(no - 1);
    if (c.y < _height) visit(no + _width);
    if (c.y > 1) visit(no - _width);
}

template <class Passable>
void CellGrid::reach(int startNo, int maxSteps, const Passable& passable, Reach& out) const {
    out.steps.assign(static_cast<std::size_t>(cellCount()), -1);
    out.cells.clear();
    if (maxSteps < 0 || !containsNo(startNo) || !passable(startNo)) return;
    out.steps[static_cast<std::size_t>(startNo - 1)] = 0;
    out.cells.push_back(startNo);
    // The found cells double as the search's queue: each joins it once, in order of distance.
    for (std::size_t head = 0; head < out.cells.size(); ++head) {
        const int no = out.cells[head];
        const int next = out.steps[static_cast<std::size_t>(no - 1)] + 1;
        if (next > maxSteps) continue;
        forNeighbours(no, [&](int n) {
            int& steps = out.steps[static_cast<std::size_t>(n - 1)];
            if (steps >= 0 || !passable(n)) return;
            steps = next;
            out.cells.push_back(n);
        });
    }
}

}  // namespace eng
