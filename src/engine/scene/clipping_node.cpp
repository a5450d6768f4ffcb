#include "engine/scene/clipping_node.h"

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace eng {

namespace {

// Clipping nodes inside clipping nodes compose in their own pair of scratch buffers; the guard keeps the
// count right even when a visit throws.
int clipDepth = 0;

struct DepthGuard {
    DepthGuard() { ++clipDepth; }
    ~DepthGuard() { --clipDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

void drawWhole(Renderer& renderer, const Texture& picture, const Rect& area, BlendMode blend) {
    const Color4B white{255, 255, 255, 255};
    const Vertex corners[4] = {{{area.getMinX(), area.getMinY()}, 0.0f, 1.0f, white},
                               {{area.getMaxX(), area.getMinY()}, 1.0f, 1.0f, white},
                               {{area.getMaxX(), area.getMaxY()}, 1.0f, 0.0f, white},
                               {{area.getMinX(), area.getMaxY()}, 0.0f, 0.0f, white}};
    renderer.drawQuad(&picture, corners, blend);
}

}  // namespace

std::shared_ptr<ClippingNode> ClippingNode::create(const std::shared_ptr<Node>& stencil) {
    auto node = Node::create<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(const std::shared_ptr<Node>& stencil) {
    if (_stencil && isRunning()) _stencil->onExit();
    _stencil = stencil;
    if (_stencil && isRunning()) _stencil->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil) _stencil->onEnter();
}

void ClippingNode::onExit() {
    if (_stencil) _stencil->onExit();
    Node::onExit();
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!_stencil || !_stencil->isVisible()) {
        if (_inverted) Node::visit(renderer, parentToWorld);
        return;
    }
    // Children are drawn into one buffer and the stencil's coverage into another; the coverage then
    // keeps (or clears) the children's pixels before they are laid over the frame.
    const Rect area = renderer.getTargetWorldRect();
    const auto content = renderer.getScratchTarget(2 * clipDepth);
    const auto mask = renderer.getScratchTarget(2 * clipDepth + 1);
    {
        const DepthGuard nested;
        renderer.pushTarget(content, area);
        Node::visit(renderer, parentToWorld);
        renderer.popTarget();

        renderer.pushTarget(mask, area);
        const std::optional<float> outerStencil = renderer.getStencilMode();
        renderer.setStencilMode(_alphaThreshold);
        _stencil->visit(renderer, getNodeToParentTransform().concat(parentToWorld));
        renderer.setStencilMode(outerStencil);
        renderer.popTarget();
    }

    renderer.pushTarget(content, area, std::nullopt);
    drawWhole(renderer, *mask, area, _inverted ? BlendMode::MASK_OUT : BlendMode::MASK_IN);
    renderer.popTarget();
    drawWhole(renderer, *content, area, BlendMode::PREMULTIPLIED);
}

}  // namespace eng
