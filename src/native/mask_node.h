// A full-screen cover of one colour with a round hole whose edge fades softly: the tutorial's spotlight. Drawn by
// the renderer's soft-mask effect; it fades in by itself and takes no touches.
#pragma once

#include <array>
#include <memory>

#include "engine/base/vec2.h"
#include "engine/scene/node.h"

namespace eng {
class ShaderEffect;
}

namespace qn {

class MaskNode : public eng::Node {
public:
    // Covers the visible screen from its bottom-left corner.
    static std::shared_ptr<MaskNode> create();
    MaskNode();
    std::string_view getClassName() const override { return "MaskNode"; }

    /* LOOK */
    // In the coordinates of the node's parent.
    void setMaskCenter(const eng::Vec2& center);
    // inversion 1 cuts the hole, 0 covers only the disc; radius in screen pixels; gradient is the soft edge's
    // width in radii; brightness bends the edge's ramp (higher keeps it lighter for longer).
    void setMaskParams(float inversion, float radius, float gradient, float brightness);
    // Channels 0-1; the alpha becomes the node's opacity.
    void setMaskColor(const std::array<float, 4>& rgba);
    // Opacities 0-1.
    void setFadeAnimation(float from, float to, float duration);

    // The hole's radius in design units.
    float getRadius() const { return _radius; }

    void draw(eng::Renderer& renderer, const eng::AffineTransform& nodeToWorld) override;

private:
    std::shared_ptr<eng::ShaderEffect> _effect;
    float _radius = 0.0f;
};

}  // namespace qn
