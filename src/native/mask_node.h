// A screen cover in one colour with a soft-edged round hole: the spotlight that points the player at one place.
// It takes no touches, so what lies under it stays usable.
#pragma once

#include <memory>

#include "engine/base/types.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace eng {
class Texture;
}

namespace qn {

class MaskNode : public eng::Node {
public:
    static std::shared_ptr<MaskNode> create() { return eng::Node::create<MaskNode>(); }
    std::string_view getClassName() const override { return "MaskNode"; }

    // The hole's centre in the parent's coordinates.
    void setMaskCenter(const eng::Vec2& centre) { setPosition(centre); }
    // inversion 1 covers all but the hole (0 would cover only the hole); radius in screen pixels; edge the share of
    // the radius over which the cover fades in; brightness lightens the rim of the hole.
    void setMaskParams(float inversion, float radiusPixels, float edge, float brightness);
    // Channels 0 to 1; the alpha is the cover's strength, the node's opacity fades it as a whole.
    void setMaskColor(const eng::Color4F& color);
    // Runs on the node itself: from one opacity (0 to 1) to another over the duration.
    void setFadeAnimation(float from, float to, float duration);

    // The hole's radius in the node's units.
    float holeRadius() const { return _radius; }
    void draw(eng::Renderer& renderer, const eng::AffineTransform& nodeToWorld) override;

private:
    void rebuild();

    float _inversion = 1.0f;
    float _radius = 0.0f;  // design units
    float _edge = 0.5f;
    eng::Color4F _color{0.0f, 0.0f, 0.0f, 1.0f};
    // The square round the hole comes from a picture of the soft edge; the cover beyond it is four plain
    // rectangles, so no seam of triangles crosses the shaded area.
    std::shared_ptr<eng::Texture> _hole;
    eng::Mesh _holeShape;
    eng::Mesh _coverShape;
    eng::Mesh _mesh;
};

}  // namespace qn
