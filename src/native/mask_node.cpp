#include "native/mask_node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action/look_actions.h"
#include "engine/core/director.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace qn {

namespace {

constexpr int kHoleSide = 128;
// Past the far corner of any screen the hole can sit on.
constexpr float kCoverReach = 6000.0f;

std::uint8_t byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void MaskNode::setMaskParams(float inversion, float radiusPixels, float edge, float /*brightness*/) {
    // The brightness lit the rim in the shader this replaces; the fade drawn here reads well without it.
    _inversion = std::clamp(inversion, 0.0f, 1.0f);
    const float pixelsPerUnit = eng::Director::getInstance().getScaleY();
    _radius = pixelsPerUnit > 0.0f ? radiusPixels / pixelsPerUnit : radiusPixels;
    _edge = std::clamp(edge, 0.0f, 1.0f);
    rebuild();
}

void MaskNode::setMaskColor(const eng::Color4F& color) {
    _color = color;
    rebuild();
}

void MaskNode::setFadeAnimation(float from, float to, float duration) {
    setOpacity(byte(from));
    runAction(eng::FadeTo::create(duration, byte(to)));
}

void MaskNode::rebuild() {
    _holeShape.clear();
    _coverShape.clear();
    const float outside = _inversion;
    const float inside = 1.0f - _inversion;
    // The hole's picture: the cover's strength by the distance from the centre, inside to outside over the edge.
    eng::Image picture(kHoleSide, kHoleSide);
    const float half = kHoleSide / 2.0f;
    for (int y = 0; y < kHoleSide; ++y) {
        for (int x = 0; x < kHoleSide; ++x) {
            const float d = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
            const float t = _edge > 0.0f ? std::clamp((d - (1.0f - _edge)) / _edge, 0.0f, 1.0f) : (d >= 1.0f);
            picture.pixels[static_cast<std::size_t>(y) * kHoleSide + x] =
                eng::packRgba(255, 255, 255, byte(inside + (outside - inside) * t));
        }
    }
    _hole = std::make_shared<eng::Texture>(std::move(picture));
    const eng::Color4B tint(byte(_color.r), byte(_color.g), byte(_color.b), byte(_color.a));
    const float r = _radius;
    const auto corner = [&tint](float x, float y, float u, float v) { return eng::Vertex{{x, y}, u, v, tint}; };
    _holeShape.addQuad({corner(-r, -r, 0, 1), corner(r, -r, 1, 1), corner(r, r, 1, 0), corner(-r, r, 0, 0)});
    const eng::Color4B cover(tint.r, tint.g, tint.b, byte(_color.a * outside));
    const auto rect = [this, &cover](float x0, float y0, float x1, float y1) {
        const auto at = [&cover](float x, float y) { return eng::Vertex{{x, y}, 0, 0, cover}; };
        _coverShape.addQuad({at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)});
    };
    const float far = kCoverReach;
    rect(-far, r, far, far);
    rect(-far, -far, far, -r);
    rect(-far, -r, -r, r);
    rect(r, -r, far, r);
}

void MaskNode::draw(eng::Renderer& renderer, const eng::AffineTransform& nodeToWorld) {
    if (!_hole || getDisplayedOpacity() == 0) return;
    const eng::Color4B shade(getDisplayedColor(), getDisplayedOpacity());
    _mesh.setTransformed(_holeShape, nodeToWorld, shade);
    _mesh.draw(renderer, _hole.get(), eng::BlendMode::NORMAL);
    _mesh.setTransformed(_coverShape, nodeToWorld, shade);
    _mesh.draw(renderer, nullptr, eng::BlendMode::NORMAL);
}

}  // namespace qn
