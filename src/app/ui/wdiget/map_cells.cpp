#include "app/ui/wdiget/map_cells.h"

#include <cmath>

#include "app/game/game_model.h"
#include "app/game/other/support_function.h"

namespace map_cells {

namespace {

// The battle's per-cell tables are indexed by cell number; index 0 is unused.
std::optional<int> valueOf(const std::vector<int>& values, int no) {
    if (no < 1 || static_cast<std::size_t>(no) >= values.size()) return std::nullopt;
    return values[static_cast<std::size_t>(no)];
}

}  // namespace

std::optional<int> cellAt(const eng::Vec2& mapPoint) {
    const GameModel& model = *g_gameModel;
    const int no = g_supFunction->getNoByPoint(mapPoint);
    if (no < 1 || no > model.cellCount()) return std::nullopt;
    // A point beside the grid gives the number of a cell of a neighbouring row; its centre tells.
    const eng::Vec2 centre = g_supFunction->getCenterPointByNo(no);
    if (std::abs(mapPoint.x - centre.x) > model._gridSize.width / 2 ||
        std::abs(mapPoint.y - centre.y) > model._gridSize.height / 2) {
        return std::nullopt;
    }
    return no;
}

eng::Vec2 centreOf(int no) {
    return g_supFunction->getCenterPointByNo(no);
}

std::optional<int> roadOf(int no) {
    return valueOf(g_gameModel->_pathData, no);
}

std::optional<int> markOf(int no) {
    return valueOf(g_gameModel->_tabData, no);
}

std::optional<int> neighbour(int no, Direction dir) {
    const GameModel& model = *g_gameModel;
    const int width = model._gridNum.width;
    const int column = (no - 1) % width;
    int next = no;
    switch (dir) {
        case Direction::Right:
            if (column == width - 1) return std::nullopt;
            next = no + 1;
            break;
        case Direction::Left:
            if (column == 0) return std::nullopt;
            next = no - 1;
            break;
        case Direction::Up:
            next = no + width;
            break;
        case Direction::Down:
            next = no - width;
            break;
        case Direction::None:
            break;
    }
    if (next < 1 || next > model.cellCount()) return std::nullopt;
    return next;
}

eng::Vec2 origin() {
    return g_gameModel->_originPoint;
}

}  // namespace map_cells
