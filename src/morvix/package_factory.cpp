/*
 * Creates sprites, nine-slice sprites and buttons by name. The two sprite factories look the name
 * up in the frame cache at each call, so the result depends on which sheets are loaded at that
 * moment. buttonCreate makes no such check itself and passes its three names, empty ones included,
 * to loadTextures.
 */
#include "morvix/package_factory.h"

#include "engine/core/sprite_frame_cache.h"
#include "engine/scene/scale9_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"

namespace morvix::pFactory {

namespace {

bool isCachedFrame(const std::string& name) {
    return eng::SpriteFrameCache::getInstance().getSpriteFrameByName(name) != nullptr;
}

}  // namespace

std::shared_ptr<eng::Sprite> spriteCreate(const std::string& name) {
    return isCachedFrame(name) ? eng::Sprite::createWithSpriteFrameName(name) : eng::Sprite::create(name);
}

std::shared_ptr<eng::Scale9Sprite> sprite9Create(const std::string& name) {
    return isCachedFrame(name) ? eng::Scale9Sprite::createWithSpriteFrameName(name) : eng::Scale9Sprite::create(name);
}

std::shared_ptr<eng::ui::Button> buttonCreate(const std::string& normal, const std::string& pressed,
                                              const std::string& disabled) {
    auto button = eng::Node::create<eng::ui::Button>();
    button->loadTextures(normal, pressed, disabled);
    return button;
}

}  // namespace morvix::pFactory
