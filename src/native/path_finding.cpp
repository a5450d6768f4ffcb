#include "native/path_finding.h"

#include <algorithm>
#include <stdexcept>

namespace qn {

PathFinding::PathFinding(const eng::Vec2& offset, const eng::Size& cellSize, int columns, int rows)
    : _offset(offset), _grid(columns, rows, cellSize), _stride(columns + 2) {
    if (_grid.empty()) throw std::invalid_argument("qn::PathFinding needs 1 to 1024 columns and rows and a cell size");
    _steps = {1, _stride, -1, -_stride};
    const std::size_t cells = static_cast<std::size_t>(_stride) * static_cast<std::size_t>(rows + 2);
    _blankField.assign(cells, kBlocked);
    for (int y = 1; y <= rows; ++y) std::fill_n(_blankField.begin() + indexOf({1, y}), columns, kUnknown);
    for (DistanceField& field : _fields) {
        field.dist.resize(cells);
        field.frontier.resize(cells);
    }
}

/* PASSABILITY */

void PathFinding::setNodeInf(int no, bool passable) {
    if (const auto c = coordOf(no)) setCell(indexOf(*c), passable);
}

void PathFinding::setNodeInf(int x, int y, bool passable) {
    if (_grid.contains({x, y})) setCell(indexOf({x, y}), passable);
}

bool PathFinding::checkIsSafeByNo(int no) const {
    const auto c = coordOf(no);
    return c && passable(indexOf(*c));
}

void PathFinding::setCell(int index, bool open) {
    if (passable(index) == open) return;
    _blankField[index] = open ? kUnknown : kBlocked;
    for (DistanceField& field : _fields) {
        field.target = -1;
        field.lastUse = 0;
    }
}

/* ROUTES */

bool PathFinding::getPathByPos(const eng::Vec2& start, const eng::Vec2& end, Route& route) {
    const auto from = coordOf(start), to = coordOf(end);
    if (from && to && findRoute(*from, start, *to, route)) return true;
    route.clear();
    return false;
}

bool PathFinding::getPathByNo(int startNo, int endNo, Route& route) {
    const auto from = coordOf(startNo), to = coordOf(endNo);
    if (from && to && findRoute(*from, _grid.centre(*from) + _offset, *to, route)) return true;
    route.clear();
    return false;
}

bool PathFinding::findRoute(Coord start, const eng::Vec2& startPoint, Coord target, Route& route) {
    const int targetIndex = indexOf(target);
    if (!passable(targetIndex)) return false;
    DistanceField& field = fieldFor(targetIndex);
    int cell = indexOf(start);
    const std::int32_t length = stepsFrom(field, cell);
    if (length == kUnknown) return false;

    // Resized, not cleared first: a buffer that held a route as long is only overwritten.
    route.resize(static_cast<std::size_t>(length) + 1);
    eng::Vec2* const points = route.data();
    const std::int32_t* const dist = field.dist.data();
    // Copies, so the stores into the route are not taken to change them.
    const std::array<int, 4> steps = _steps;
    const eng::Vec2 offset = _offset;
    const eng::CellGrid grid = _grid;
    Coord at = start;
    points[0] = startPoint;
    // Among the cells one step nearer, the one straight ahead comes first: of the routes of equal length the
    // walk takes one with few corners, which keeps the movers' corner paths short. The cell behind comes last:
    // after the first step it is always one step further.
    static constexpr int kDx[4] = {1, 0, -1, 0};
    static constexpr int kDy[4] = {0, 1, 0, -1};
    static constexpr int kTurns[4] = {0, 1, 3, 2};
    int heading = 0;
    for (std::int32_t d = length - 1, i = 1; d >= 0; --d, ++i) {
        for (const int turn : kTurns) {
            const int dir = (heading + turn) & 3;
            if (dist[cell + steps[dir]] == d) {
                heading = dir;
                break;
            }
        }
        cell += steps[heading];
        at.x += kDx[heading];
        at.y += kDy[heading];
        points[i] = grid.centre(at) + offset;
    }
    return true;
}

PathFinding::DistanceField& PathFinding::fieldFor(int target) {
    ++_queries;
    DistanceField* oldest = &_fields[0];
    for (DistanceField& field : _fields) {
        if (field.target == target) {
            field.lastUse = _queries;
            return field;
        }
        if (field.lastUse < oldest->lastUse) oldest = &field;
    }
    DistanceField& field = *oldest;
    field.target = target;
    field.lastUse = _queries;
    std::copy(_blankField.begin(), _blankField.end(), field.dist.begin());
    field.dist[target] = 0;
    field.frontier[0] = target;
    field.head = 0;
    field.tail = 1;
    return field;
}

std::int32_t PathFinding::stepsFrom(DistanceField& field, int cell) const {
    if (passable(cell)) {
        reach(field, cell);
        return field.dist[cell];
    }
    // Whoever stands on a blocked cell steps off it onto the nearest passable neighbour.
    std::int32_t steps = kUnknown;
    for (const int step : _steps) {
        const int next = cell + step;
        if (!passable(next)) continue;
        reach(field, next);
        if (field.dist[next] != kUnknown && (steps == kUnknown || field.dist[next] + 1 < steps))
            steps = field.dist[next] + 1;
    }
    return steps;
}

void PathFinding::reach(DistanceField& field, int cell) const {
    std::int32_t* const dist = field.dist.data();
    std::int32_t* const frontier = field.frontier.data();
    std::size_t head = field.head, tail = field.tail;
    while (dist[cell] == kUnknown && head < tail) {
        const int from = frontier[head++];
        const std::int32_t d = dist[from] + 1;
        for (const int step : _steps) {
            const int next = from + step;
            if (dist[next] == kUnknown) {
                dist[next] = d;
                frontier[tail++] = next;
            }
        }
    }
    field.head = head;
    field.tail = tail;
}

/* CELLS AND POINTS */

int PathFinding::getNoByPoint(const eng::Vec2& p) const {
    return _grid.number(_grid.cellAt(p - _offset));
}

std::optional<PathFinding::Coord> PathFinding::coordOf(const eng::Vec2& p) const {
    // Column and row are tested apart: a point just off the left or right edge must not land in the row beside.
    const Coord c = _grid.cellAt(p - _offset);
    return _grid.contains(c) ? std::optional(c) : std::nullopt;
}

std::optional<PathFinding::Coord> PathFinding::coordOf(int no) const {
    return _grid.containsNo(no) ? std::optional(_grid.coord(no)) : std::nullopt;
}

}  // namespace qn
