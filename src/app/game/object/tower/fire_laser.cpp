/*
 * Adds a looping muzzle glow to the laser tower's body. It is built once, hidden, and showGlow
 * only switches its visibility.
 */
#include "app/game/object/tower/fire_laser.h"

#include "app/game/object/skin/skin_base.h"
#include "engine/scene/sprite.h"
#include "morvix/frame_animation.h"
#include "morvix/package_factory.h"

namespace {

constexpr int kGlowFrames = 2;
constexpr float kGlowFrameTime = 0.15f;
constexpr int kGlowZOrder = 2;
constexpr float kGlowLift = 6.0f;

}  // namespace

void FireLaser::init(const morvix::Value& data) {
    LaserTower::init(data);
    // Without a body no glow is made, and _teffect stays null, which showGlow allows for.
    if (_skin == nullptr || !_skin->_body) return;
    eng::Node& body = *_skin->_body;
    _teffect = morvix::pFactory::spriteCreate("texiao_huoyanta_1.png");
    _teffect->runAction(morvix::createFramesAni("texiao_huoyanta_%d.png", kGlowFrames, true, 1.0f, kGlowFrameTime));
    const eng::Size size = body.getContentSize();
    // The middle of the body, raised by 6: a body of 80 by 100 puts the glow at (40, 56).
    _teffect->setPosition(size.width * 0.5f, size.height * 0.5f + kGlowLift);
    _teffect->setVisible(false);
    body.addChild(_teffect, kGlowZOrder);
}

void FireLaser::showGlow(bool shown) {
    if (_teffect) _teffect->setVisible(shown);
}

void FireLaser::destroy() {
    _teffect.reset();
    LaserTower::destroy();
}
