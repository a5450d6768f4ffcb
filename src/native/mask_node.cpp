/*
 * Turns mask settings into uniforms of one soft-mask effect and draws a rectangle the size of the
 * visible screen through it. The colour's alpha and the fade both write the node's opacity, which
 * reaches the effect as the alpha of the draw colour.
 */
#include "native/mask_node.h"

#include <algorithm>
#include <cmath>

#include "engine/action/look_actions.h"
#include "engine/core/director.h"
#include "engine/render/shader_effect.h"

namespace qn {

namespace {

std::uint8_t opacityOf(float share) {
    // Clamping first keeps the cast within a byte: 0.5 gives 127.5, rounded to 128, and 1.2 gives
    // 255.
    return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::shared_ptr<MaskNode> MaskNode::create() {
    return eng::Node::create<MaskNode>();
}

MaskNode::MaskNode() : _effect(eng::ShaderEffect::create(eng::ShaderEffect::Kind::SOFT_MASK)) {
    const eng::Director& director = eng::Director::getInstance();
    setAnchorPoint({0.0f, 0.0f});
    setPosition(director.getVisibleOrigin());
    setContentSize(director.getVisibleSize());
}

void MaskNode::setMaskCenter(const eng::Vec2& center) {
    // Made relative to the node's position at this moment: with the node at (0, 20), a centre of
    // (100, 120) becomes (100, 100).
    _effect->setUniformVec2("center", center - getPosition());
}

// At a scale of 2, a radius of 100 pixels becomes 50 design units; the 0.0001 floor prevents
// division by zero.
void MaskNode::setMaskParams(float inversion, float radius, float gradient, float brightness) {
    // The screen shows design units at the director's scale: pixels become design units here.
    _radius = radius / std::max(eng::Director::getInstance().getScaleY(), 0.0001f);
    _effect->setUniformFloat("inversion", inversion);
    _effect->setUniformFloat("radius", _radius);
    _effect->setUniformFloat("gradient", gradient);
    _effect->setUniformFloat("brightness", brightness);
}

void MaskNode::setMaskColor(const std::array<float, 4>& rgba) {
    _effect->setUniformVec4("maskColor", rgba);
    setOpacity(opacityOf(rgba[3]));
}

void MaskNode::setFadeAnimation(float from, float to, float duration) {
    setOpacity(opacityOf(from));
    runAction(eng::FadeTo::create(duration, opacityOf(to)));
}

void MaskNode::draw(eng::Renderer& renderer, const eng::AffineTransform& nodeToWorld) {
    if (getDisplayedOpacity() == 0) return;
    const eng::Size& size = getContentSize();
    _effect->drawShape(renderer, {0.0f, 0.0f, size.width, size.height}, nodeToWorld,
                       eng::Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace qn
