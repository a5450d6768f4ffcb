/*
 * Answers cell questions by forwarding them to the global support object and game model, so both
 * must exist before a call. Cell numbers are checked against the grid before any value is read.
 */
#include "app/ui/wdiget/map_cells.h"

#include "app/game/game_model.h"
#include "app/game/other/support_function.h"

namespace map_cells {

std::optional<int> cellAt(const eng::Vec2& mapPoint) {
    return g_supFunction->getMapNoByPoint(mapPoint);
}

eng::Vec2 centreOf(int no) {
    return g_supFunction->getCenterPointByNo(no);
}

std::optional<int> roadOf(int no) {
    return g_gameModel->isCell(no) ? std::optional(g_gameModel->roadAt(no)) : std::nullopt;
}

std::optional<int> markOf(int no) {
    return g_gameModel->isCell(no) ? std::optional(g_gameModel->markAt(no)) : std::nullopt;
}

std::optional<int> neighbour(int no, Direction dir) {
    const eng::CellGrid& grid = g_supFunction->grid();
    if (!grid.containsNo(no)) return std::nullopt;
    // Steps in column and row, not in cell numbers: adding 1 to the number at a row's right end
    // would land in another row.
    const eng::CellCoord c = grid.coord(no);
    const int dx = dir == Direction::Right ? 1 : dir == Direction::Left ? -1 : 0;
    const int dy = dir == Direction::Up ? 1 : dir == Direction::Down ? -1 : 0;
    const eng::CellCoord next{c.x + dx, c.y + dy};
    return grid.contains(next) ? std::optional(grid.number(next)) : std::nullopt;
}

eng::Vec2 origin() {
    return g_gameModel->_originPoint;
}

}  // namespace map_cells
