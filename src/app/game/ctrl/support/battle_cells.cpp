/*
 * Answers questions about map cells from the shared support function and game model, keeping no
 * data of its own. The road test also serves as the filter of the search for enemies to puzzle, so
 * that search goes over road cells only.
 */
#include "app/game/ctrl/support/battle_cells.h"

#include <vector>

#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/object/object.h"
#include "app/game/other/support_function.h"
#include "app/global_var.h"

namespace battle_cells {

int cellOf(const Object& actor) {
    return g_supFunction->getNoByPoint(actor.getPosition());
}

bool onRoad(int no) {
    return g_gameModel->roadAt(no) == 1;
}

eng::Vec2 unitOf(Direction dir) {
    switch (dir) {
        case Direction::Right:
            return {1.0f, 0.0f};
        case Direction::Up:
            return {0.0f, 1.0f};
        case Direction::Left:
            return {-1.0f, 0.0f};
        // Down and any value without a case of its own end here.
        default:
            return {0.0f, -1.0f};
    }
}

namespace {

bool standsOnGround(const Object* enemy) {
    return enemy->_isLive && enemy->_spaceZ.ground;
}

}  // namespace

void puzzleEnemiesLeftBehind(int leftCell, int targetCell) {
    for (const auto& [id, enemy] : g_gameModel->queryEnemyByNo(targetCell)) {
        // One standing enemy in the target cell is enough to cancel the puzzlement for all of
        // them.
        if (standsOnGround(enemy)) return;
    }
    // The enemies are collected first and given their state afterwards, so posting it cannot
    // disturb the lists being walked.
    std::vector<Object*> puzzled;
    for (const int no : g_supFunction->getSearchNo(leftCell, g_yiwenRange, onRoad)) {
        for (const auto& [id, enemy] : g_gameModel->queryEnemyByNo(no)) {
            if (standsOnGround(enemy)) puzzled.push_back(enemy);
        }
    }
    for (Object* enemy : puzzled) enemy->_logicCtrl->addWaitStatus(createStateData("yiWening", "YiWeningCtrl"));
}

}  // namespace battle_cells
