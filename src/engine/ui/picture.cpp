/*
 * Builds a widget's picture node from a name, measures it and fits it into a box. replacePicture
 * chains these steps for a widget that keeps the node in a slot, while the other functions also
 * serve callers that manage the node themselves.
 */
#include "engine/ui/picture.h"

#include "engine/core/sprite_frame_cache.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/scale9_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/ui/widget.h"

namespace eng::ui {

std::shared_ptr<Node> makePicture(const std::string& name, const PictureStyle& style) {
    if (name.empty()) {
        return nullptr;
    }
    const bool framed = SpriteFrameCache::getInstance().getSpriteFrameByName(name) != nullptr;
    if (style.scale9) {
        return framed ? Scale9Sprite::createWithSpriteFrameName(name, style.capInsets)
                      : Scale9Sprite::create(name, style.capInsets);
    }
    return framed ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
}

Size naturalSize(const Node& picture) {
    if (const auto* nine = dynamic_cast<const Scale9Sprite*>(&picture)) {
        // A nine-slice content size changes with fitting, so the original size is asked for
        // instead.
        return nine->getOriginalSize();
    }
    return picture.getContentSize();
}

void fitPicture(Node& picture, const Size& size, const PictureStyle& style) {
    picture.setAnchorPoint({0.5f, 0.5f});
    picture.setPosition(size.width * 0.5f, size.height * 0.5f);
    if (dynamic_cast<Scale9Sprite*>(&picture) != nullptr) {
        picture.setContentSize(size);
        return;
    }
    const Size natural = picture.getContentSize();
    // The checks keep an empty picture from dividing by zero. A 50 x 20 picture in a 100 x 60 box
    // gets scales 2 and 3, so proportions are not kept.
    if (style.stretch && natural.width > 0.0f && natural.height > 0.0f) {
        picture.setScale(size.width / natural.width, size.height / natural.height);
    }
}

Size replacePicture(Widget& owner, std::shared_ptr<Node>& slot, const std::string& name, const PictureStyle& style,
                    int z) {
    if (slot) {
        owner.removeChild(slot.get());
    }
    slot = makePicture(name, style);
    // With an empty name the old picture is already gone, the slot is null and the size returned
    // is zero.
    if (!slot) {
        return {};
    }
    owner.addLookChild(slot, z);
    const Size natural = naturalSize(*slot);
    fitPicture(*slot, owner.getContentSize().width > 0.0f ? owner.getContentSize() : natural, style);
    return natural;
}

}  // namespace eng::ui
