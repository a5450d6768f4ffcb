/*
 * Adds the flame and the muzzle glow to the shared beam. The base draws once before it calls
 * begin, so place runs first and makes the flame, and later drawings only move it. The glow
 * belongs to the tower and is reached through the skill, so it is switched only while that skill
 * can still be found.
 */
#include "app/game/object/trap/fire_laser_bullet.h"

#include "app/game/object/tower/fire_laser.h"
#include "app/game/skill/laser_attack.h"
#include "engine/scene/sprite.h"
#include "morvix/frame_animation.h"
#include "morvix/package_factory.h"

namespace {

constexpr int kEffectZOrder = 2;
constexpr int kFlameFrames = 8;
constexpr float kFlameFrameTime = 0.1f;
constexpr float kFlameScale = 0.8f;
constexpr float kFlameLift = 10.0f;

// The flame's tower, while the skill still has it.
FireLaser* towerOf(LaserAttack* skill) {
    // Gives null both for a missing skill and for an object that isn't a FireLaser, so callers
    // test one result.
    return skill != nullptr ? dynamic_cast<FireLaser*>(skill->_object) : nullptr;
}

}  // namespace

// Held while the target point stays within 30 of the radius: the skill takes targets only inside it.
const LaserBeam::Kind FireLaserBullet::kKind{"bullet_fire.png", 40.0f, 0.3f, true, -10.0f, "sound_huoyanta", 1.1, 7};

void FireLaserBullet::begin(Object&) {
    if (FireLaser* tower = towerOf(skill())) tower->showGlow(true);
}

void FireLaserBullet::place(const eng::Vec2& targetPoint, const eng::Vec2&) {
    if (!_effect) {
        _effect = morvix::pFactory::spriteCreate("texiao_huoyan1.png");
        _effect->setScale(kFlameScale);
        _effect->runAction(morvix::createFramesAni("texiao_huoyan%d.png", kFlameFrames, true, 1.0f, kFlameFrameTime));
        _node->addChild(_effect, kEffectZOrder);
    }
    _effect->setPosition(targetPoint.x, targetPoint.y + kFlameLift);
}

void FireLaserBullet::end(LaserAttack* skill, Object*) {
    // Uses the skill passed in, which is null when the beam ends because its skill is gone; the
    // glow is then left alone.
    if (FireLaser* tower = towerOf(skill)) tower->showGlow(false);
}

void FireLaserBullet::destroy() {
    _effect.reset();
    LaserBeam::destroy();
}
