// The battle map's grid path finder: shortest orthogonal routes over passable cells, in world coordinates.
// Cells are numbered no = x + (y - 1) * columns, with column x and row y counted from 1 at the bottom-left.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/cell_grid.h"
#include "engine/base/size.h"
#include "engine/base/vec2.h"

namespace qn {

class PathFinding {
public:
    // One point per cell, in walking order.
    using Route = std::vector<eng::Vec2>;

    // A grid of columns x rows cells whose bottom-left corner lies at `offset`; every cell starts passable. Sides
    // outside 1..eng::CellGrid::MAX_SIDE are refused.
    PathFinding(const eng::Vec2& offset, const eng::Size& cellSize, int columns, int rows);

    /* PASSABILITY (cells off the grid are ignored, and read as blocked) */
    void setNodeInf(int no, bool passable);
    void setNodeInf(int x, int y, bool passable);
    bool checkIsSafeByNo(int no) const;

    /* ROUTES
     * A shortest route by number of cells. `route` is overwritten; a caller that keeps one buffer for its
     * queries allocates nothing once the buffer has grown to its longest route. Empty (and false) when the
     * target cell is blocked or off the grid, the start is off the grid, or no passable cells join them.
     * The start cell itself may be blocked: whoever stands there can still step off it. */

    // First point: `start` itself; then the centre of each further cell, the last one the centre of end's cell.
    bool getPathByPos(const eng::Vec2& start, const eng::Vec2& end, Route& route);
    // From the centre of the start cell to the centre of the end cell.
    bool getPathByNo(int startNo, int endNo, Route& route);

    /* CELLS AND POINTS (no bounds checks, as the game's grid helpers) */
    int getNoByCoord(int x, int y) const { return _grid.number({x, y}); }
    int getCoordXByNo(int no) const { return _grid.coord(no).x; }
    int getCoordYByNo(int no) const { return _grid.coord(no).y; }
    eng::Vec2 getCenterPointByXY(int x, int y) const { return _grid.centre({x, y}) + _offset; }
    eng::Vec2 getCenterPointByNo(int no) const { return getCenterPointByXY(getCoordXByNo(no), getCoordYByNo(no)); }
    int getNoByPoint(const eng::Vec2& p) const;

private:
    // Cells are stored with a blocked border one cell wide, so a neighbour is always index +-1 or +-stride and a
    // search never tests the grid's edges; an inner cell's index is row * stride + column.
    //
    // The cache: the game asks many routes to few targets (every chaser and every path arrow heads for the hero's
    // cell), so each target cell gets a distance field, a breadth-first search outward from the target. The search
    // stops as soon as it reaches the asked start and resumes from its saved frontier when a later start lies
    // further out, so a fresh query costs one search that stops early and a repeated one only the walk down
    // the distances. Fields stay valid until a passable flag actually changes.
    static constexpr int kFields = 8;  // targets the battle asks for at once: the hero, its destination, lures
    static constexpr std::int32_t kUnknown = -1;
    static constexpr std::int32_t kBlocked = -2;

    struct DistanceField {
        int target = -1;            // cell index; -1 while unused
        std::uint64_t lastUse = 0;  // 0 while unused
        // Steps to the target, kUnknown where the search has not yet reached, kBlocked in blocked cells: one
        // test tells the search whether a neighbour is new.
        std::vector<std::int32_t> dist;
        std::vector<std::int32_t> frontier;  // cells in the order reached; from head on, not yet searched from
        std::size_t head = 0;
        std::size_t tail = 0;
    };

    using Coord = eng::CellCoord;

    // The column and row of the cell holding p, or of cell no; nothing off the grid.
    std::optional<Coord> coordOf(const eng::Vec2& p) const;
    std::optional<Coord> coordOf(int no) const;
    int indexOf(Coord c) const { return c.y * _stride + c.x; }
    bool passable(int index) const { return _blankField[index] == kUnknown; }
    bool findRoute(Coord start, const eng::Vec2& startPoint, Coord target, Route& route);
    DistanceField& fieldFor(int target);
    // Steps from `cell` to the field's target, kUnknown when there is no way.
    std::int32_t stepsFrom(DistanceField& field, int cell) const;
    // Widens the field's search until it has reached the passable `cell` or has nothing left to reach.
    void reach(DistanceField& field, int cell) const;
    void setCell(int index, bool open);

    eng::Vec2 _offset;
    eng::CellGrid _grid;  // cells measured from _offset
    int _stride = 0;
    std::array<int, 4> _steps{};            // right, up, left, down
    std::vector<std::int32_t> _blankField;  // what a field starts from: kUnknown where passable, else kBlocked
    std::array<DistanceField, kFields> _fields;
    std::uint64_t _queries = 0;
};

}  // namespace qn
