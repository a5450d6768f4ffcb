/*
 * Judges an enemy from its own flags and position and puts a hit effect on its node. Nothing is
 * remembered here between calls: the effect's tag on the enemy's node is the whole record.
 */
#include "app/game/skill/target_rules.h"

#include <cstdio>

#include "app/game/object/object.h"
#include "engine/action/actions.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "morvix/frame_animation.h"
#include "morvix/package_factory.h"

namespace target_rules {

namespace {

constexpr int kHitZOrder = 10;
constexpr float kHitFrameTime = 0.1f;
constexpr float kHitHeightShare = 0.4f;

}  // namespace

bool standsFree(const Object& enemy) {
    return enemy._isLive && enemy._spaceZ.ground && !enemy.getStatus(StatusSlot::inStruggle).truthy();
}

// Squares are compared, so the caller passes the radius squared. Offsets of 60 and 80 give 3600 +
// 6400 = 10000: inside a radius of 100, unless strict is set.
bool withinRange(const Object& a, const Object& b, double radiusSqr, bool strict) {
    const eng::Vec2 d = a.getPosition() - b.getPosition();
    const double distSqr = d.dot(d);
    return strict ? distSqr < radiusSqr : distSqr <= radiusSqr;
}

void showHit(Object& enemy, const char* pattern, int frames, int tag) {
    if (enemy._node->getChildByTag(tag) != nullptr) return;
    char first[128];
    // The pattern is a printf format taking one integer; number 1 gives the sprite its opening
    // frame.
    std::snprintf(first, sizeof first, pattern, 1);
    auto effect = morvix::pFactory::spriteCreate(first);
    effect->setTag(tag);
    effect->setPosition(0.0f, enemy._themeSize.height * kHitHeightShare);
    enemy._node->addChild(effect, kHitZOrder);
    // RemoveSelf frees the tag, so a later hit can show again.
    effect->runAction(eng::Sequence::create(
        {morvix::createFramesAni(pattern, frames, false, 1.0f, kHitFrameTime), eng::RemoveSelf::create()}));
}

}  // namespace target_rules
