/*
 * Switches between seeking, when the state is active and the tower breathes, and holding one beam,
 * when the state is onAttack. Creating a beam ends the search, and removeTarget starts it again.
 */
#include "app/game/skill/fire_laser_attack.h"

#include "app/game/center/object_center.h"
#include "app/game/object/object.h"

void FireLaserAttack::init(const morvix::Value& data) {
    LaserAttack::init(data);
    _skillState = SkillState::active;
    breathAct(true);
    joinDecFrame();
}

void FireLaserAttack::update(float dt) {
    if (isDecFrame()) onAttack(dt);
}

void FireLaserAttack::onAttack(float) {
    if (_skillState != SkillState::active) return;
    for (auto [item, object] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
        const auto& enemy = static_cast<const Object&>(*object);
        // The scan takes the first valid enemy in pool order.
        if (!isValid(enemy)) continue;
        const morvix::Value beam = morvix::Value::newTable();
        beam.set("lobj", _objectId);
        beam.set("tobj", enemy._objectId);
        g_objectCenter->create(TypeInfo::get("FireLaserBullet"), beam);
        _skillState = SkillState::onAttack;
        breathAct(false);
        return;
    }
}

// With a single beam to lose, the ids need no checking.
void FireLaserAttack::removeTarget(int, int) {
    _skillState = SkillState::active;
    breathAct(true);
}
