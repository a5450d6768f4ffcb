/*
 * Builds a sprite from the first frame of a numbered pattern, places it under the given parent and
 * queues its animation followed by its own removal, so the caller need not clean up.
 */
#include "app/game/ctrl/state/state_effect.h"

#include <cstdio>
#include <string>

#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "morvix/frame_animation.h"
#include "morvix/package_factory.h"

namespace state_effect {

std::shared_ptr<eng::Sprite> play(const Effect& effect, eng::Node* parent, int zOrder, const eng::Vec2& at,
                                  float rise) {
    if (parent == nullptr) return nullptr;
    char first[64];
    // Frame numbers start at 1: the death bubble's first name is "enemy_dead_1.png".
    std::snprintf(first, sizeof first, effect.pattern, 1);
    std::shared_ptr<eng::Sprite> sprite = morvix::pFactory::spriteCreate(first);
    if (!sprite) return nullptr;
    // A rise of 0.5 lifts an 80 px high sprite by 40 px; the default 0 leaves it at the given
    // point.
    sprite->setPosition(at + eng::Vec2{0.0f, sprite->getContentSize().height * rise});
    parent->addChild(sprite, zOrder);
    sprite->runAction(eng::Sequence::create(
        {std::static_pointer_cast<eng::FiniteTimeAction>(morvix::createFramesAni(effect.pattern, effect.frames)),
         eng::RemoveSelf::create()}));
    return sprite;
}

}  // namespace state_effect
