// Geometry of the current battle map: conversions between cell numbers, cell coordinates, points of the battle
// layer and tile-map objects; reachable road cells; weighted random picks. One instance lives for the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/other/enum.h"
#include "engine/base/cell_grid.h"
#include "engine/base/size.h"
#include "engine/base/vec2.h"
#include "morvix/value.h"

namespace eng {
class Node;
}

// An object of the level's tile-map export: top-left corner in pixels from the map's top-left, y growing down.
// Point objects have no size (0).
struct TiledRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // The geometry of an object as the map's data module holds it; absent fields count as 0.
    static TiledRect of(const morvix::Value& object);
};

// The grid size in cells.
struct GridNum {
    int width = 0;
    int height = 0;
};

// Cell numbers in ascending order; the answer of a reach search.
class CellSet {
public:
    explicit CellSet(std::vector<int> sortedCells) : _cells(std::move(sortedCells)) {}
    bool contains(int no) const;
    bool empty() const { return _cells.empty(); }
    std::size_t size() const { return _cells.size(); }
    auto begin() const { return _cells.begin(); }
    auto end() const { return _cells.end(); }

private:
    std::vector<int> _cells;
};

class SupportFunction {
public:
    // A uniform whole number from lo to hi, both included.
    using UniformDraw = std::function<int(int lo, int hi)>;
    // Whether a cell of the map may be walked (the battle's path table holds 1 there).
    using WalkableFn = std::function<bool(int no)>;

    SupportFunction();

    /* LIFE */
    // mapOfs is the game model's own offset, read in place so later changes are seen; it must outlive this
    // geometry. nullptr stands for {0, 0}.
    void start(const eng::Size& gridSize, const GridNum& gridNum, const eng::Vec2* mapOfs);
    void clear() {}
    // The game's random generator; by default a private one, so tests and start-up inject theirs.
    void setRandom(UniformDraw draw) { _draw = std::move(draw); }

    /* CELLS AND POINTS (no bounds checks: numbers near the map give points off the map and back) */
    int getNoByCoord(int x, int y) const { return _grid.number({x, y}); }
    int getNoByPoint(const eng::Vec2& p) const;
    // The column and row under a point, kept apart: beyond a row's end is column width + 1, not the next row.
    eng::CellCoord getCoordByPoint(const eng::Vec2& p) const { return _grid.cellAt(p - *_mapOfs); }
    // The cell under a point when the point lies on the map.
    std::optional<int> getMapNoByPoint(const eng::Vec2& p) const;
    int getCoordXByNo(int no) const { return _grid.coord(no).x; }
    int getCoordYByNo(int no) const { return _grid.coord(no).y; }
    eng::Vec2 getCenterPointByXY(int x, int y) const;
    eng::Vec2 getCenterPointByNo(int no) const { return getCenterPointByXY(getCoordXByNo(no), getCoordYByNo(no)); }

    /* TILE-MAP OBJECTS */
    // Covered cells on the map, column by column from the object's left edge, each column from the top down.
    std::vector<int> getNosByTiledObj(const TiledRect& obj) const;
    eng::Vec2 getTieldObjPos(const TiledRect& obj) const;

    /* SEARCH */
    // Walkable cells reachable from startNo through walkable orthogonal neighbours, startNo counting as step 1.
    CellSet getSearchNo(int startNo, int range, const WalkableFn& walkable) const;

    /* DIRECTIONS AND POINTS */
    static Direction getDirByAngle(std::optional<double> angle);
    static bool pointIsEqual(const eng::Vec2& p1, const eng::Vec2& p2);
    static bool pointIsInLine(const eng::Vec2& p1, const eng::Vec2& p2, const eng::Vec2& p3);
    static float getDisByNode(const eng::Node& node1, const eng::Node& node2);
    static float getDisSqrByNode(const eng::Node& node1, const eng::Node& node2);

    /* RANDOM PICKS */
    // A uniform whole number from lo to hi, both included, from the game's generator.
    int randomInt(int lo, int hi) const { return _draw(lo, hi); }
    // The position of the picked value: position k is taken floor(weights[k]) times out of the sum of those.
    // Nothing when the counts differ (printed) or when no weight reaches 1.
    std::optional<std::size_t> getRdIndexByPro(std::size_t valueCount, std::span<const double> weights) const;
    template <class T>
    std::optional<T> getRdByPro(std::span<const T> values, std::span<const double> weights) const {
        const auto index = getRdIndexByPro(values.size(), weights);
        return index ? std::optional<T>(values[*index]) : std::nullopt;
    }

    static std::string getPng(std::string_view name) { return std::string(name) + ".png"; }

    /* GEOMETRY (absent before the first start) */
    const GridNum& gridNum() const { return _gridNum; }
    const eng::Size& gridSize() const { return _grid.cellSize(); }
    const eng::Size& mapSize() const { return _mapSize; }
    // The cells themselves, for the path finder and whoever else counts cells.
    const eng::CellGrid& grid() const { return _grid; }
    const eng::Vec2& mapOfs() const { return *_mapOfs; }

private:
    static constexpr eng::Vec2 kNoOffset{};

    eng::CellGrid _grid;
    GridNum _gridNum;
    eng::Size _mapSize;
    const eng::Vec2* _mapOfs = &kNoOffset;
    UniformDraw _draw;
};

inline SupportFunction* g_supFunction = nullptr;
