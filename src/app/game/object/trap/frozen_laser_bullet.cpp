/*
 * Counts, on the enemy itself, how many frost beams hold it. begin, changeTarget and end each go
 * through holdFrost, and every join must be matched by one leave, or the count would never return
 * to zero and the slow would outlast the beams. The sprites are made at the first drawing; the
 * mark follows the target while the glow stays at the tower.
 */
#include "app/game/object/trap/frozen_laser_bullet.h"

#include "app/game/manager/speed_mgr.h"
#include "app/game/object/actor/actor.h"
#include "app/game/skill/laser_attack.h"
#include "engine/scene/sprite.h"
#include "morvix/frame_animation.h"
#include "morvix/package_factory.h"

namespace {

constexpr int kEffectZOrder = 2;
constexpr int kGlowFrames = 3;
constexpr float kGlowFrameTime = 0.12f;

}  // namespace

// Held while the tower-to-target distance stays within 100 of the radius.
const LaserBeam::Kind FrozenLaserBullet::kKind{"bullet_dianta.png", 90.0f, 0.1f, false, 10.0f,
                                               "sound_bindongta",   1.5,   10};

void FrozenLaserBullet::holdFrost(Object& enemy, int beams, double slow) {
    const morvix::Value& held = enemy.getStatus(StatusSlot::inFrozenLaser);
    // Builds a new record, because held refers to the status and is read again below.
    const morvix::Value copy = morvix::Value::newTable();
    copy.set("count", held["count"].asNumber() + beams);
    // A leaving beam keeps the slow already recorded. With two beams the count goes from 2 to 1
    // and the value stays, whatever slow the caller passed.
    copy.set("value", beams > 0 ? slow : held["value"].asNumber());
    enemy.setStatus(StatusSlot::inFrozenLaser, copy, true);
    // Comes after the record is stored, so the speed is worked out with the new count. The cast is
    // unchecked: the enemy must be an Actor.
    g_speedMgr->onSpeed(static_cast<Actor&>(enemy));
}

void FrozenLaserBullet::begin(Object& target) {
    holdFrost(target, 1, _speed);
}

void FrozenLaserBullet::changeTarget(Object& enemy) {
    // The old enemy must be released while _target still points to it; after the link moves, it
    // could no longer be reached from here.
    if (Object* old = target()) holdFrost(*old, -1, _speed);
    // The id has to move along with the link, because die hands _tobj to the skill.
    _tobj = enemy._objectId;
    _target.set(&enemy);
    holdFrost(enemy, 1, _speed);
}

void FrozenLaserBullet::place(const eng::Vec2& targetPoint, const eng::Vec2& towerPoint) {
    if (!_effect) {
        _effect = morvix::pFactory::spriteCreate("fx_bingdongjiansu.png");
        _node->addChild(_effect, kEffectZOrder);
        _teffect = morvix::pFactory::spriteCreate("texiao_bingpaota_1.png");
        _teffect->runAction(
            morvix::createFramesAni("texiao_bingpaota_%d.png", kGlowFrames, true, 1.0f, kGlowFrameTime));
        _teffect->setPosition(towerPoint);
        _node->addChild(_teffect, kEffectZOrder);
    }
    _effect->setPosition(targetPoint);
}

void FrozenLaserBullet::end(LaserAttack*, Object* target) {
    // The target is null if it was lost, and then there is no count to lower.
    if (target != nullptr) holdFrost(*target, -1, _speed);
    if (_effect) _effect->removeFromParent();
}

void FrozenLaserBullet::destroy() {
    _effect.reset();
    _teffect.reset();
    LaserBeam::destroy();
}
