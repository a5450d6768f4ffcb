/*
 * Ties a laser skill to one enemy for the life of the beam. construct turns the two ids into live
 * links, draws once and then calls begin. Each update plays the sound, ends the beam if an end of
 * the link is lost, deals damage, redraws, and last checks the new length. die is the single way
 * to a proper end: it tells the skill first and the kind of beam second, and it needs the links,
 * so it must run before clear.
 */
#include "app/game/object/trap/laser_beam.h"

#include <cmath>
#include <numbers>

#include "app/game/center/audio_center.h"
#include "app/game/center/object_center.h"
#include "app/game/ctrl/support/pool_lookup.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/manager/damage_mgr.h"
#include "app/game/object/tower/tower_base.h"
#include "app/game/other/support_function.h"
#include "app/game/skill/laser_attack.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"

namespace {

constexpr int kPictureZOrder = 1;
constexpr int kOverTargetZOrder = 10;

}  // namespace

void LaserBeam::construct(Object* owner, const morvix::Value& data) {
    TrapBase::construct(owner, data);
    _lobj = static_cast<int>(data["lobj"].asNumber());
    _tobj = static_cast<int>(data["tobj"].asNumber());
    LaserAttack* const laser = findLive<LaserAttack>(PoolId::skill, _lobj);
    Object* const enemy = findLive<Object>(PoolId::enemy, _tobj);
    // The links and figures below are read from both objects, so the ids must name a live skill
    // and a live enemy.
    FZ_ASSERT(laser != nullptr && enemy != nullptr, "LaserBeam: the skill or the target is gone");
    _tower.set(laser->_object);
    _target.set(enemy);
    _attack = laser->_attack;
    _attackRange = laser->_attackRange;
    _speed = laser->_speed;
    _lobjPos = laser->_object->getPosition();
    g_gameModel->_gameLayer->addChild(_node);
    _sp = eng::Sprite::create(_kind.picture);
    if (const std::shared_ptr<eng::Texture>& texture = _sp->getTexture()) {
        // Repeating lets updateLaser use a texture rectangle taller than the picture.
        texture->setAntiAliasTexParameters();
        texture->setRepeated(true);
    }
    _spSz = _sp->getContentSize();
    _node->addChild(_sp, kPictureZOrder);
    updateLaser(0.0f);
    _h = 2.0 * g_gameModel->_gridSize.height;
    begin(*target());
}

LaserAttack* LaserBeam::skill() const {
    // The skill is looked up through the tower's link on each call and no pointer to it is kept,
    // so a tower that is gone yields null.
    const auto* tower = static_cast<const TowerBase*>(_tower.get());
    auto* laser = tower != nullptr ? dynamic_cast<LaserAttack*>(tower->_skill) : nullptr;
    return laser != nullptr && laser->_isLive ? laser : nullptr;
}

void LaserBeam::update(float dt) {
    TrapBase::update(dt);
    sound(dt);
    Object* const enemy = target();
    if (enemy == nullptr || !SkillBase::isFreeOnGround(*enemy) || skill() == nullptr) {
        die();
        return;
    }
    if (const std::optional<double> hit = _damage.step(dt, _attack)) g_damageMgr->onDamage(enemy, this, *hit);
    updateLaser(dt);
    // The hit above may have killed the enemy, so the reach is tested only for a live one. With a
    // radius of 200, a slack of -10 ends the beam once its length passes 190, and a slack of 10
    // once it passes 210.
    if (enemy->_isLive && _length > _attackRange + _kind.reachSlack) die();
}

void LaserBeam::sound(double dt) {
    _soundintervalTimeCount += dt;
    if (_soundintervalTimeCount < _kind.soundInterval) return;
    // Restarting at a random tenth varies the gaps: with an interval of 1.1 and 7 steps the
    // counter restarts at 0.1 to 0.7, so the next sound is 0.4 to 1.0 seconds away.
    _soundintervalTimeCount = g_supFunction->randomInt(1, _kind.soundSteps) / 10.0;
    if (g_audioCenter != nullptr) g_audioCenter->playSound(_kind.sound);
}

void LaserBeam::updateLaser(float dt) {
    Object* const enemy = target();
    LaserAttack* const laser = skill();
    if (enemy == nullptr || laser == nullptr) return;
    _node->setLocalZOrder(enemy->_node->getLocalZOrder() + kOverTargetZOrder);
    const eng::Vec2 p = _lobjPos;
    const eng::Vec2 t = enemy->getPosition() + eng::Vec2(0.0f, _kind.heightShare * enemy->_themeSize.height);
    const eng::Vec2 d = t - p;
    // Turns the mathematical angle into the engine's clockwise rotation from straight up: a target
    // directly above gives 0, one directly to the right gives 90.
    const double a = 90.0 - std::atan2(d.y, d.x) * 180.0 / std::numbers::pi;
    const double rad = a * std::numbers::pi / 180.0;
    // Sine goes with x and cosine with y because the angle starts at the vertical: at 90 degrees
    // and a muzzle of 40 the point lies 40 to the right of the centre.
    const eng::Vec2 m =
        p + eng::Vec2(static_cast<float>(std::sin(rad)), static_cast<float>(std::cos(rad))) * _kind.muzzle;
    _length = t.distance(m);
    _sp->setPosition(((_kind.fromMuzzle ? m : p) + t) * 0.5f);
    _sp->setRotation(static_cast<float>(a));
    // The texture repeats, so the offset may wrap at the picture's height without a visible step.
    _v = std::fmod(_v + dt * kUvSpeed, _spSz.height > 0.0f ? _spSz.height : 1.0);
    // The rectangle's height is the beam's length, so a longer beam repeats the picture instead of
    // stretching it, and moving the top edge makes it scroll.
    _sp->setTextureRect({0.0f, static_cast<float>(_v), _spSz.width, _length});
    place(t, p);
    laser->_object->setStatus(StatusSlot::curAngle, a, true);
}

void LaserBeam::die() {
    // Several tests can end the beam, and this guard keeps the skill and end from being told
    // twice.
    if (!_isLive) return;
    TrapBase::die();
    LaserAttack* const laser = skill();
    // Passes ids and not the enemy, because the target may already be gone.
    if (laser != nullptr) laser->removeTarget(_objectId, _tobj);
    end(laser, target());
}

void LaserBeam::clear() {
    _tower.reset();
    _target.reset();
    TrapBase::clear();
}

void LaserBeam::destroy() {
    _sp.reset();
    TrapBase::destroy();
}
