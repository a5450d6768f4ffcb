/*
 * Shows a texture, or a rectangle of one, as a single picture or through an effect. Changes of
 * picture end in the three-argument setTextureRect, which also resets the trim offset and the
 * content size. pictureRect and pictureCoords turn that state and the flips into a place in the
 * node and in the texture, and draw combines the two. An animated effect gets its time from a
 * scheduled callback, which setEffect, onEnter and onExit start or stop.
 */
#include "engine/scene/sprite.h"

#include <cstdio>

#include "engine/core/sprite_frame_cache.h"
#include "engine/core/texture_cache.h"
#include "engine/render/shader_effect.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"

namespace eng {

namespace {
// One key for scheduling, testing and unscheduling, so that they all reach the same callback.
const std::string kEffectClock = "sprite_effect_clock";
}

std::shared_ptr<Sprite> Sprite::create(const std::string& file) {
    auto sprite = Node::create<Sprite>();
    sprite->setTexture(file);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrameName(const std::string& frameName) {
    auto sprite = Node::create<Sprite>();
    sprite->setSpriteFrame(frameName);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrame(const std::shared_ptr<SpriteFrame>& frame) {
    auto sprite = Node::create<Sprite>();
    sprite->setSpriteFrame(frame);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(const std::shared_ptr<Texture>& texture) {
    auto sprite = Node::create<Sprite>();
    sprite->setTexture(texture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(const std::shared_ptr<Texture>& texture, const Rect& rect) {
    auto sprite = Node::create<Sprite>();
    sprite->_texture = texture;
    sprite->setTextureRect(rect);
    return sprite;
}

void Sprite::setTexture(const std::shared_ptr<Texture>& texture) {
    _texture = texture;
    // getSpriteFrame prefers a stored frame, so keeping it would report the old picture.
    _frame.reset();
    setTextureRect(Rect(Vec2{}, texture ? texture->getContentSize() : Size{}));
}

void Sprite::setTexture(const std::string& file) {
    setTexture(TextureCache::getInstance().addImage(file));
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    _rect = rect;
    _rectRotated = rotated;
    _unflippedOffset = {};
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(const std::shared_ptr<SpriteFrame>& frame) {
    // A null frame leaves the present picture in place, whereas a null texture given to setTexture
    // empties the sprite.
    if (!frame) return;
    _frame = frame;
    _texture = frame->texture;
    setTextureRect(frame->rect, frame->rotated, frame->originalSize);
    // Has to follow setTextureRect, which clears the offset.
    _unflippedOffset = frame->offset;
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    auto frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) {
        std::fprintf(stderr, "sprite: no sprite frame named %s\n", frameName.c_str());
        return;
    }
    setSpriteFrame(frame);
}

std::shared_ptr<SpriteFrame> Sprite::getSpriteFrame() const {
    if (_frame) return _frame;
    // No offset is copied, since without a stored frame it still has its cleared value.
    auto frame = SpriteFrame::create(_texture, _rect);
    frame->rotated = _rectRotated;
    frame->originalSize = getContentSize();
    return frame;
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    // Compares texture and rectangle, not identity, so another frame object over the same area
    // also counts as displayed.
    return frame != nullptr && frame->texture == _texture && frame->rect == _rect;
}

void Sprite::setEffect(const std::shared_ptr<ShaderEffect>& effect) {
    _effect = effect;
    updateEffectClock();
}

void Sprite::onEnter() {
    Node::onEnter();
    updateEffectClock();
}

void Sprite::onExit() {
    unschedule(kEffectClock);
    Node::onExit();
}

void Sprite::updateEffectClock() {
    // An effect set while the node isn't running gets its clock later, when onEnter calls this
    // again.
    if (!isRunning()) return;
    if (_effect && _effect->isAnimated()) {
        // The callback holds the effect weakly, so the schedule alone doesn't keep a replaced
        // effect alive.
        schedule(
            [effect = std::weak_ptr(_effect)](float dt) {
                if (auto held = effect.lock()) held->advance(dt);
            },
            0.0f, kEffectClock);
    } else if (isScheduled(kEffectClock)) {
        unschedule(kEffectClock);
    }
}

Rect Sprite::pictureRect() const {
    const Size& content = getContentSize();
    const Vec2 offset{_flippedX ? -_unflippedOffset.x : _unflippedOffset.x,
                      _flippedY ? -_unflippedOffset.y : _unflippedOffset.y};
    // Centres the trimmed picture in the untrimmed size, then shifts it; a flip mirrors the shift
    // as well. For a 60 by 40 picture in 100 by 80 with offset (10, -5), the corner is (10 + 20,
    // -5 + 20) = (30, 15), and flipped in x it is (10, 15).
    return {offset.x + (content.width - _rect.size.width) * 0.5f,
            offset.y + (content.height - _rect.size.height) * 0.5f, _rect.size.width, _rect.size.height};
}

TexCoords Sprite::pictureCoords() const {
    // Dereferences the texture, so callers must check for one first, as draw does.
    TexCoords coords = TexCoords::fromRect(_rect, _texture->getContentSize(), _rectRotated);
    coords.flip(_flippedX, _flippedY);
    return coords;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!_texture || getDisplayedOpacity() == 0 || _rect.size.width <= 0.0f || _rect.size.height <= 0.0f) return;
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    if (_effect) {
        // The effect isn't passed the sprite's blend mode, which applies to the plain path below.
        _effect->draw(renderer, *_texture, pictureRect(), pictureCoords(), nodeToWorld, color);
        return;
    }
    _mesh.clear();
    _mesh.addRect(pictureRect(), pictureCoords(), nodeToWorld, color, _texture->isRepeated());
    _mesh.draw(renderer, _texture.get(), _blend);
}

}  // namespace eng
