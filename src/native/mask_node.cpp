#include "native/mask_node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action/look_actions.h"
#include "engine/core/director.h"

namespace qn {

namespace {

constexpr int kSegments = 64;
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

// Three rings round the centre: the hole, the soft edge and the cover out to beyond the screen.
void MaskNode::rebuild() {
    _shape.clear();
    const float inner = _radius * (1.0f - _edge);
    const float radii[] = {0.0f, inner, _radius, kCoverReach};
    const float strength[] = {1.0f - _inversion, 1.0f - _inversion, _inversion, _inversion};
    for (int ring = 0; ring < 3; ++ring) {
        if (strength[ring] == 0.0f && strength[ring + 1] == 0.0f) continue;
        const eng::Color4B near(byte(_color.r), byte(_color.g), byte(_color.b), byte(_color.a * strength[ring]));
        const eng::Color4B far(byte(_color.r), byte(_color.g), byte(_color.b), byte(_color.a * strength[ring + 1]));
        for (int i = 0; i < kSegments; ++i) {
            const float a0 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
            const float a1 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i + 1) / kSegments;
            const eng::Vec2 d0{std::cos(a0), std::sin(a0)};
            const eng::Vec2 d1{std::cos(a1), std::sin(a1)};
            const auto vertex = [](const eng::Vec2& p, const eng::Color4B& c) { return eng::Vertex{p, 0, 0, c}; };
            _shape.addQuad({vertex(d0 * radii[ring], near), vertex(d0 * radii[ring + 1], far),
                            vertex(d1 * radii[ring + 1], far), vertex(d1 * radii[ring], near)});
        }
    }
}

void MaskNode::draw(eng::Renderer& renderer, const eng::AffineTransform& nodeToWorld) {
    if (_shape.empty() || getDisplayedOpacity() == 0) return;
    _mesh.setTransformed(_shape, nodeToWorld, eng::Color4B(getDisplayedColor(), getDisplayedOpacity()));
    _mesh.draw(renderer, nullptr, eng::BlendMode::NORMAL);
}

}  // namespace qn
