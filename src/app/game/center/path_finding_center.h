// The battle's one door to the grid path finder: builds it from the level's road table, keeps its passable cells and
// the battle model's road table in step, turns its cell-by-cell routes into the corner paths the movers walk, and
// walks the fixed run-away path of enemies fleeing a rolling stone.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "app/game/base.h"
#include "app/game/other/enum.h"
#include "engine/base/size.h"
#include "engine/base/vec2.h"

namespace qn {
class PathFinding;
}

class PathFinding : public Base {
public:
    // Points in walking order, in world coordinates. Queries write into a buffer the caller keeps, so a chaser that
    // asks again and again allocates nothing once its buffer has grown to its longest path.
    using Path = std::vector<eng::Vec2>;

    PathFinding();
    ~PathFinding() override;

    /* LIFE: the finder exists from initPathFinding to clear */
    // Builds the finder over the battle model's grid; every cell whose road value is not 1 is blocked.
    void initPathFinding();
    void clear() override;

    /* ROUTES: false, with the buffers emptied, when no road joins the two */
    // The corner path into `path` and, when asked, the route of one point per cell into `route`; both start at
    // `start` itself.
    bool getPathByPos(const eng::Vec2& start, const eng::Vec2& end, Path& path, Path* route = nullptr);
    // From the centre of the start cell to the centre of the end cell.
    bool getPathByNo(int startNo, int endNo, Path& path);
    // The flight from `start` heading `dir`: straight on to the first side opening, then at most 15 cells
    // preferring left, right, ahead, never back. Always two points at least.
    void getRunAwayPathByPos(const eng::Vec2& start, Direction dir, Path& path);
    // The first point, the last and every corner of `points`; only horizontal and vertical runs merge.
    // `merged` must not be `points`' own storage.
    static void mergePathPoint(std::span<const eng::Vec2> points, Path& merged);

    /* CELLS: the finder's cell and the road table change together */
    void setNodeInfByNo(int no, bool isSafe);
    void setNodeInfByXY(int x, int y, bool isSafe);
    // Every cell whose centre lies in the rectangle centred on {x, y}, measured from the grid's bottom-left
    // corner; a centre on the right or top edge is inside, one on the left or bottom edge outside.
    void setNodeInfByRect(float x, float y, const eng::Size& size, bool isSafe);

    /* PASS-THROUGHS to the finder's grid */
    int getNoByCoord(int x, int y) const;
    int getCoordXByNo(int no) const;
    int getCoordYByNo(int no) const;
    eng::Vec2 getCenterPointByNo(int no) const;
    eng::Vec2 getCenterPointByXY(int x, int y) const;
    int getNoByPoint(const eng::Vec2& p) const;
    bool checkIsSafeByNo(int no) const;

private:
    // Writes one cell on both sides; a cell off the grid is reported and left alone.
    void setCell(int x, int y, bool isSafe);
    bool isRoad(int x, int y) const;

    std::unique_ptr<qn::PathFinding> _pathFinding;
    Path _route;  // the finder's answer when the caller does not keep it
    Path _walk;   // the run-away walk before merging
};

inline PathFinding* g_pathFinding = nullptr;
