/*
 * Lays a plank over one cell and takes it up again. init saves the cell's road value, opens the
 * cell to path finding and marks empty neighbours as tower places; die undoes this from
 * _prevPathData and _openedPlaces, then drowns the ground enemies left on the cell.
 */
#include "app/game/object/tower/bridge_ta.h"

#include "app/game/center/path_finding_center.h"
#include "app/game/center/zorder_center.h"
#include "app/game/game_model.h"
#include "app/game/manager/damage_mgr.h"
#include "app/game/other/enum.h"
#include "app/ui/wdiget/map_cells.h"
#include "engine/scene/node.h"

namespace {

constexpr int kNothing = -1;
constexpr int kTowerPlace = 2;
// Whatever its hit points, an enemy in the sea dies.
constexpr double kDrowning = 99999999.0;

}  // namespace

void BridgeTa::init(const morvix::Value& data) {
    TowerBase::init(data);
    _group = Group::Player;
    createSkin("NorTowerSkin", data);
    _isBrick = true;
    attachNode(ZorderCenter::getBrickZorder(), data);
    // Replaces the plain position attachNode has just set.
    _node->setPosition(posOf(data) + g_zorderCenter->_brickOffset);
    GameModel& model = *g_gameModel;
    if (!model.isCell(_posNo)) return;
    // Read before the cell is opened, because die puts this value back.
    _prevPathData = model.roadAt(_posNo);
    g_pathFinding->setNodeInfByNo(_posNo, true);
    addTaSpace();
}

// Neighbours beyond the map's edge are none: a plank at the end of a row opens nothing in the next row.
void BridgeTa::addTaSpace() {
    GameModel& model = *g_gameModel;
    for (const Direction dir : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
        const std::optional<int> no = map_cells::neighbour(_posNo, dir);
        // A neighbour that already has a mark is not recorded, so die leaves it alone.
        if (!no || model.markAt(*no) != kNothing) continue;
        model.setMarkAt(*no, kTowerPlace);
        _openedPlaces.push_back(*no);
    }
}

void BridgeTa::die() {
    TowerBase::die();
    GameModel& model = *g_gameModel;
    if (!model.isCell(_posNo)) return;
    // Only a saved value of 1 keeps the cell passable; a saved 0, for example, closes it again.
    g_pathFinding->setNodeInfByNo(_posNo, _prevPathData == 1);
    model.setRoadAt(_posNo, _prevPathData);
    for (const int no : _openedPlaces) {
        if (!model.queryTower(no)) model.setMarkAt(no, kNothing);
    }
    _openedPlaces.clear();
    // Gathered first, so a death that changes the cell's enemies cannot disturb the walk over
    // them.
    std::vector<Object*> drowned;
    for (const auto& [id, enemy] : model.queryEnemyByNo(_posNo)) {
        if (enemy->_isLive && enemy->_spaceZ.ground) drowned.push_back(enemy);
    }
    for (Object* enemy : drowned) g_damageMgr->onDamage(enemy, this, kDrowning, DamageType::InSea);
}
