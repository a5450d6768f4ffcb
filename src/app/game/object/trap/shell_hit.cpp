/*
 * Plays an effect on an enemy's node and tags the sprite it gets, so the next call with that tag
 * finds it and returns early.
 */
#include "app/game/object/trap/shell_hit.h"

#include "app/game/object/object.h"
#include "engine/scene/sprite.h"

namespace shell_hit {

void mark(Object& enemy, const state_effect::Effect& effect, int tag) {
    if (!enemy._node || enemy._node->getChildByTag(tag) != nullptr) return;
    const eng::Vec2 at{0.0f, enemy._themeSize.height * 0.4f};
    if (const std::shared_ptr<eng::Sprite> sprite = state_effect::play(effect, enemy._node.get(), kMarkZ, at)) {
        sprite->setTag(tag);
    }
}

}  // namespace shell_hit
