// A picture on the stage: a texture or a sprite-sheet frame, with flips, a texture rectangle (which tiles a
// repeating texture when it is larger than the texture), a blend mode and an optional drawing effect.
#pragma once

#include <memory>
#include <string>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace eng {

class ShaderEffect;
class Texture;
struct SpriteFrame;

class Sprite : public Node {
public:
    /* CONSTRUCTION */
    // A missing file or frame gives an empty sprite (and the cache's message), never nothing.
    static std::shared_ptr<Sprite> create(const std::string& file);
    static std::shared_ptr<Sprite> createWithSpriteFrameName(const std::string& frameName);
    static std::shared_ptr<Sprite> createWithSpriteFrame(const std::shared_ptr<SpriteFrame>& frame);
    static std::shared_ptr<Sprite> createWithTexture(const std::shared_ptr<Texture>& texture);
    static std::shared_ptr<Sprite> createWithTexture(const std::shared_ptr<Texture>& texture, const Rect& rect);

    Sprite() { setAnchorPoint({0.5f, 0.5f}); }
    std::string_view getClassName() const override { return "Sprite"; }

    /* PICTURE */
    // Shows the whole texture.
    void setTexture(const std::shared_ptr<Texture>& texture);
    void setTexture(const std::string& file);
    const std::shared_ptr<Texture>& getTexture() const { return _texture; }
    // In texture pixels from the top-left; the content size follows.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }
    void setSpriteFrame(const std::shared_ptr<SpriteFrame>& frame);
    void setSpriteFrame(const std::string& frameName);
    std::shared_ptr<SpriteFrame> getSpriteFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    /* LOOK */
    void setFlippedX(bool flipped) override { _flippedX = flipped; }
    void setFlippedY(bool flipped) override { _flippedY = flipped; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }
    void setBlendFunc(BlendMode blend) { _blend = blend; }
    BlendMode getBlendFunc() const { return _blend; }
    // An effect in place of the plain picture (water, masks, greyscale); null for none.
    void setEffect(const std::shared_ptr<ShaderEffect>& effect);
    const std::shared_ptr<ShaderEffect>& getEffect() const { return _effect; }

    /* DRAWING */
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void onEnter() override;
    void onExit() override;
    // The rectangle the picture fills, in the node's space (trimmed frames sit off-centre in it), and where
    // it sits in the texture with the flips applied.
    Rect pictureRect() const;
    TexCoords pictureCoords() const;

private:
    void updateEffectClock();

    std::shared_ptr<Texture> _texture;
    std::shared_ptr<SpriteFrame> _frame;
    Rect _rect;
    bool _rectRotated = false;
    // Where the trimmed picture's centre sits relative to the untrimmed one's, y up.
    Vec2 _unflippedOffset;
    bool _flippedX = false;
    bool _flippedY = false;
    BlendMode _blend = BlendMode::NORMAL;
    std::shared_ptr<ShaderEffect> _effect;
    Mesh _mesh;
};

}  // namespace eng
