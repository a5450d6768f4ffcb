/*
 * Makes unrotated frames with no trim offset; the whole-texture form goes through the rectangle
 * one.
 */
#include "engine/render/sprite_frame.h"

#include "engine/render/texture.h"

namespace eng {

std::shared_ptr<SpriteFrame> SpriteFrame::create(const std::shared_ptr<Texture>& texture) {
    // A null texture gives an empty rectangle, and the frame keeps the null.
    return create(texture, Rect(Vec2{}, texture ? texture->getContentSize() : Size{}));
}

std::shared_ptr<SpriteFrame> SpriteFrame::create(const std::shared_ptr<Texture>& texture, const Rect& rect) {
    auto frame = std::make_shared<SpriteFrame>();
    frame->texture = texture;
    frame->rect = rect;
    frame->originalSize = rect.size;
    return frame;
}

}  // namespace eng
