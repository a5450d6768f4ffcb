/*
 * Alternates between a cooldown and a press. update counts the cooldown before it looks for
 * victims, so a press hits from the very frame it begins. The animation's callback, not a timer,
 * returns the device to its cooldown, and _attacked limits each press to one hit per actor.
 */
#include "app/game/object/environment_device/yazha_device.h"

#include "app/game/center/object_center.h"
#include "app/game/game_model.h"
#include "app/game/manager/damage_mgr.h"
#include "app/game/object/enemy/enemy_base.h"
#include "app/game/object/roles/test_player.h"
#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "morvix/frame_animation.h"
#include "morvix/package_factory.h"

void YazhaDevice::construct(Object* owner, const morvix::Value& args) {
    EnvDeviceBase::construct(owner, args);
    _attack = dataNumber("damage");
    _attackCd = dataNumber("cd");
    addToWorld(0);
    _sp = morvix::pFactory::spriteCreate("yazhadevice_1.png");
    _node->addChild(_sp);
}

void YazhaDevice::init(const morvix::Value& args) {
    EnvDeviceBase::init(args);
    // Starting on cooldown, the device presses for the first time after one full wait.
    _skillState = SkillState::onCD;
    _attackCdCount = 0.0;
}

void YazhaDevice::update(float dt) {
    EnvDeviceBase::update(dt);
    CD(dt);
    onAttack(dt);
}

void YazhaDevice::CD(float dt) {
    if (_skillState != SkillState::onCD) return;
    _attackCdCount += dt;
    if (_attackCdCount >= _attackCd) {
        _attackCdCount = 0.0;
        ready();
    }
}

void YazhaDevice::ready() {
    _skillState = SkillState::onAttack;
    // Emptied at the start of each press, so that actors hit by the last one can be hit again.
    _attacked.clear();
    _sp->runAction(morvix::createFramesAni("yazhadevice_%d.png", kPressFrames, false, 1.0f, kPressFrame, true,
                                           [this] { _skillState = SkillState::onCD; }));
}

void YazhaDevice::onAttack(float) {
    if (_skillState != SkillState::onAttack) return;
    // Checked on each frame of the press, so an enemy that walks in while it runs is hit as well.
    for (auto [item, base] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
        auto& enemy = static_cast<EnemyBase&>(*base);
        if (onGround(enemy) && enemy._posNo == _posNo) hit(enemy);
    }
    // Only a living hero: hitting a fallen one would start its death again.
    if (heroStandsHere()) hit(*g_gameModel->_player);
}

void YazhaDevice::hit(Object& actor) {
    // insert reports false for an id already in the set, which ends the call before any damage.
    if (!_attacked.insert(actor._objectId).second) return;
    g_damageMgr->onDamage(&actor, this, _attack);
}
