/*
 * Waits on the map until a ground enemy is near, then damages it, posts the hold and dies.
 */
#include "app/game/object/trap/bu_shou_jia.h"

#include "app/game/center/object_center.h"
#include "app/game/game_model.h"
#include "app/game/manager/damage_mgr.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

namespace {

constexpr double kReach = 0.4;  // grid widths
constexpr const char* kHold = "imprison";

}  // namespace

void BuShouJia::construct(Object* owner, const morvix::Value& args) {
    TrapBase::construct(owner, args);
    _attack = dataNumber("attack");
    _time = dataNumber("time");
    // A grid width of 80 gives a reach of 32, stored as 1024 so that update can compare squared
    // distances without a root.
    const double reach = kReach * g_gameModel->_gridSize.width;
    _reachSqr = reach * reach;
    _node->addChild(morvix::pFactory::spriteCreate("tool_bushoujia_1.png"));
    placeOnWorld(0);
}

void BuShouJia::update(float dt) {
    TrapBase::update(dt);
    for (auto [item, object] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
        auto& enemy = static_cast<Object&>(*object);
        // An enemy exactly at the reach is caught; the first match in pool order is taken, not the
        // nearest.
        if (!onGround(enemy) || SupportFunction::getDisSqrByNode(*enemy._node, *_node) > _reachSqr) {
            continue;
        }
        g_damageMgr->onDamage(&enemy, this, _attack);
        morvix::Value data = morvix::Value::newTable();
        data.set("time", _time);
        post(enemy, kHold, "ImprisonCtrl", data);
        // Returning at once limits the trap to one enemy and ends the pool walk.
        die();
        return;
    }
}
