#include "app/game/ctrl/support/battle_cells.h"

#include "app/game/game_model.h"
#include "app/game/object/object.h"
#include "app/game/other/support_function.h"

namespace battle_cells {

int cellOf(const Object& actor) {
    return g_supFunction->getNoByPoint(actor.getPosition());
}

bool onRoad(int no) {
    const std::vector<int>& road = g_gameModel->_pathData;
    return no >= 1 && no <= static_cast<int>(road.size()) && road[no - 1] == 1;
}

}  // namespace battle_cells
