// Shows its children only where its stencil node covers (or, inverted, only where it does not). With an alpha
// threshold below 1 the stencil counts only where its pictures are more opaque than the threshold.
#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace eng {

class ClippingNode : public Node {
public:
    static std::shared_ptr<ClippingNode> create(const std::shared_ptr<Node>& stencil);

    ClippingNode() = default;
    std::string_view getClassName() const override { return "ClippingNode"; }

    /* STENCIL */
    // The stencil is placed in this node's space but is not one of its children.
    void setStencil(const std::shared_ptr<Node>& stencil);
    const std::shared_ptr<Node>& getStencil() const { return _stencil; }
    // 1 (the default) takes the stencil's whole shape.
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setInverted(bool inverted) { _inverted = inverted; }
    bool isInverted() const { return _inverted; }

    /* LIFECYCLE AND DRAWING */
    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    std::shared_ptr<Node> _stencil;
    float _alphaThreshold = 1.0f;
    bool _inverted = false;
};

}  // namespace eng
