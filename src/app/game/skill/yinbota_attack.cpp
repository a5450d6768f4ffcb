/*
 * Alternates between a cooldown and a wait for an enemy, then creates a ring object carrying the
 * tower's position, attack and range. The choice and the shot happen in one call, since the ring
 * needs no aim.
 */
#include "app/game/skill/yinbota_attack.h"

#include "app/game/center/object_center.h"
#include "app/game/ctrl/support/state_show.h"
#include "app/game/object/object.h"
#include "app/game/other/value_point.h"

void YinBoTaAttack::init(const morvix::Value& data) {
    SkillBase::init(data);
    _skillState = SkillState::onCD;
    joinDecFrame();
}

void YinBoTaAttack::update(float dt) {
    SkillBase::update(dt);
    CD(dt);
    if (isDecFrame()) chooseTarget(dt);
}

void YinBoTaAttack::CD(float dt) {
    if (cooledDown(dt)) breathAct(true);
}

void YinBoTaAttack::chooseTarget(float dt) {
    // The enemy found is just the trigger; it is not passed to the ring.
    if (_skillState != SkillState::active || _object == nullptr || firstTargetInRange() == nullptr) return;
    _skillState = SkillState::onAttack;
    onAttack(dt);
}

void YinBoTaAttack::onAttack(float) {
    if (_skillState != SkillState::onAttack) return;
    breathAct(false);
    state_show::sound("sound_yinbota");
    morvix::Value ring = morvix::Value::newTable();
    ring.set("pos", value_point::pointValue(_object->getPosition()));
    ring.set("attack", _attack);
    ring.set("attackRange", _attackRange);
    g_objectCenter->create(TypeInfo::get("ybtBullet"), ring);
    // The count restarts with the shot, so time spent waiting for an enemy does not shorten the
    // next cooldown.
    _cdTimeCount = 0.0;
    _skillState = SkillState::onCD;
}
