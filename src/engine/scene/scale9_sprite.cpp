/*
 * Draws a picture at the node's size by cutting it in a three by three grid and adding a rectangle
 * for each cell that isn't empty. The other factories end in createWithSpriteFrame, which stores
 * the insets and then the frame. Nothing about the cuts is kept: draw works them out again on each
 * call from the frame, insets and content size, so a change to one of these needs no refresh.
 */
#include "engine/scene/scale9_sprite.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/core/sprite_frame_cache.h"
#include "engine/core/texture_cache.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"

namespace eng {

namespace {

// Where a piece of the picture (pixels from its top-left) is stored in the texture: packers store turned
// frames a quarter turn clockwise, so the picture's x runs down the texture.
Rect storedPiece(const SpriteFrame& frame, const Rect& piece) {
    if (!frame.rotated) return {frame.rect.origin + piece.origin, piece.size};
    // The size stays in picture orientation; the rotated flag given to fromRect tells it of the
    // turn. A 40 by 20 picture stored at (100, 50) takes 20 by 40 there, and its top-left 10 by 5
    // piece starts at x 100 + 20 - 5 = 115, y 50.
    return {frame.rect.origin.x + frame.rect.size.height - piece.getMaxY(), frame.rect.origin.y + piece.getMinX(),
            piece.size.width, piece.size.height};
}

// Three spans along one axis: fixed ends and a stretched middle; the ends shrink together when the target is
// smaller than both of them.
std::array<float, 4> cuts(float target, float first, float last) {
    const float ends = first + last;
    // With ends 20 and 30, a target of 100 is cut at 0, 20, 70, 100. A target of 40 scales the
    // ends by 0.8 and gives 0, 16, 16, 40, leaving no middle. The test for ends above 0 prevents a
    // division by zero.
    const float scale = ends > target && ends > 0.0f ? target / ends : 1.0f;
    return {0.0f, first * scale, target - last * scale, target};
}

}  // namespace

std::shared_ptr<Scale9Sprite> Scale9Sprite::createWithSpriteFrame(const std::shared_ptr<SpriteFrame>& frame,
                                                                  const Rect& capInsets) {
    auto sprite = Node::create<Scale9Sprite>();
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->_capInsets = capInsets;
    sprite->setSpriteFrame(frame);
    return sprite;
}

std::shared_ptr<Scale9Sprite> Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    auto texture = TextureCache::getInstance().addImage(file);
    return createWithSpriteFrame(texture ? SpriteFrame::create(texture) : nullptr, capInsets);
}

std::shared_ptr<Scale9Sprite> Scale9Sprite::createWithSpriteFrameName(const std::string& frameName,
                                                                      const Rect& capInsets) {
    auto frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) std::fprintf(stderr, "scale9 sprite: no sprite frame named %s\n", frameName.c_str());
    return createWithSpriteFrame(frame, capInsets);
}

void Scale9Sprite::setSpriteFrame(const std::shared_ptr<SpriteFrame>& frame) {
    _frame = frame;
    // One side at zero or less is enough for both to be replaced.
    if (_frame && (getContentSize().width <= 0.0f || getContentSize().height <= 0.0f)) {
        setContentSize(_frame->rect.size);
    }
}

const Size& Scale9Sprite::getOriginalSize() const {
    // The result is a reference, so the empty size has to outlive the call.
    static const Size none;
    return _frame ? _frame->rect.size : none;
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!_frame || !_frame->texture || getDisplayedOpacity() == 0) return;
    const Size picture = _frame->rect.size;
    Rect insets = _capInsets;
    // Insets empty on one axis give thirds on both: a 90 by 60 picture gets the centre (30, 20,
    // 30, 20).
    if (insets.size.width <= 0.0f || insets.size.height <= 0.0f) {
        insets = Rect(picture.width / 3.0f, picture.height / 3.0f, picture.width / 3.0f, picture.height / 3.0f);
    }
    // Picture spans left to right and top to bottom, and the node's spans left to right and bottom to top.
    const std::array<float, 4> srcX{0.0f, insets.getMinX(), insets.getMaxX(), picture.width};
    const std::array<float, 4> srcY{0.0f, insets.getMinY(), insets.getMaxY(), picture.height};
    const Size& size = getContentSize();
    const auto dstX = cuts(size.width, srcX[1], picture.width - srcX[2]);
    // The node's y runs upwards, so the bottom cap goes first. In a picture 60 high with insets
    // from 10 to 45, that is 60 - 45 = 15, and the top cap is 10.
    const auto dstY = cuts(size.height, picture.height - srcY[2], srcY[1]);
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    const Size textureSize = _frame->texture->getContentSize();
    _mesh.clear();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect piece(srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]);
            // Row 0 is the picture's top and takes the node's highest span, dstY[2] to dstY[3].
            const Rect local(dstX[col], dstY[2 - row], dstX[col + 1] - dstX[col], dstY[3 - row] - dstY[2 - row]);
            // Cells come out empty when an inset touches the picture's edge or the ends have used
            // up the target.
            if (piece.size.width <= 0.0f || piece.size.height <= 0.0f || local.size.width <= 0.0f ||
                local.size.height <= 0.0f) {
                continue;
            }
            _mesh.addRect(local, TexCoords::fromRect(storedPiece(*_frame, piece), textureSize, _frame->rotated),
                          nodeToWorld, color, false);
        }
    }
    _mesh.draw(renderer, _frame->texture.get(), BlendMode::NORMAL);
}

}  // namespace eng
