/*
 * Gives the switchable bridges their geometry and their link to the path finder. lineCells turns
 * centre and length into map cells, markCells opens or blocks such cells, and enemiesOn notes who
 * stands there. Enemies are passed on as object ids and looked up again through liveEnemy, since
 * one may die while a bridge is changing.
 */
#include "app/game/object/environment_device/bridge_base.h"

#include <algorithm>
#include <optional>

#include "app/game/center/object_center.h"
#include "app/game/center/path_finding_center.h"
#include "app/game/ctrl/support/pool_lookup.h"
#include "app/game/game_model.h"
#include "app/game/object/enemy/enemy_base.h"
#include "app/game/other/support_function.h"

void BridgeBase::construct(Object* owner, const morvix::Value& args) {
    EnvDeviceBase::construct(owner, args);
    _length = static_cast<int>(_tiledData["Nos"].length());
    _tiledId = static_cast<int>(_tiledData["tiledID"].asInt());
}

void BridgeBase::init(const morvix::Value& args) {
    EnvDeviceBase::init(args);
    registerTiledId(_tiledId, *this);
}

float BridgeBase::offsetOf(int i, float step) const {
    // Offsets are symmetrical about the centre: with four cells and a step of 80 they are -120,
    // -40, 40 and 120; with three, -80, 0 and 80.
    return (static_cast<float>(i) - static_cast<float>(_length + 1) / 2.0f) * step;
}

std::vector<int> BridgeBase::lineCells(bool horizontal) const {
    const eng::Size grid = g_gameModel->_gridSize;
    std::vector<int> cells;
    for (int i = 1; i <= _length; ++i) {
        const eng::Vec2 at = horizontal ? eng::Vec2{_pos.x + offsetOf(i, grid.width), _pos.y}
                                        : eng::Vec2{_pos.x, _pos.y + offsetOf(i, grid.height)};
        // Points outside the map are skipped, so the list can be shorter than _length and its
        // index is not a segment number.
        if (const std::optional<int> no = g_supFunction->getMapNoByPoint(at)) cells.push_back(*no);
    }
    return cells;
}

void BridgeBase::markCells(const std::vector<int>& cells, bool open) {
    for (const int no : cells) g_pathFinding->setNodeInfByNo(no, open);
}

std::vector<int> BridgeBase::enemiesOn(const std::vector<int>& cells) {
    std::vector<int> found;
    for (auto [item, base] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
        const auto& enemy = static_cast<const EnemyBase&>(*base);
        if (onGround(enemy) && std::find(cells.begin(), cells.end(), enemy._posNo) != cells.end()) {
            found.push_back(enemy._objectId);
        }
    }
    return found;
}

EnemyBase* BridgeBase::liveEnemy(int objectId) {
    return findLive<EnemyBase>(PoolId::enemy, objectId);
}
