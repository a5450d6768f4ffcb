/*
 * Sets up layers that start at window size, and fills the coloured kind with one untextured quad.
 * The anchor sits at the centre, so scaling and rotation turn about the middle, while position
 * still refers to the lower-left corner.
 */
#include "engine/scene/layer.h"

#include "engine/core/director.h"
#include "engine/render/renderer.h"

namespace eng {

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance().getWinSize());
}

LayerColor::LayerColor(const Color4B& color) : LayerColor(color, Director::getInstance().getWinSize()) {}

LayerColor::LayerColor(const Color4B& color, const Size& size) {
    // Replaces the window size already set by the Layer constructor.
    setContentSize(size);
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // Displayed values include any colour and opacity cascaded from the parent.
    const Color4B color{getDisplayedColor(), getDisplayedOpacity()};
    const Size& size = getContentSize();
    const Vertex corners[4] = {{nodeToWorld.apply(Vec2{0.0f, 0.0f}), 0.0f, 0.0f, color},
                               {nodeToWorld.apply(Vec2{size.width, 0.0f}), 0.0f, 0.0f, color},
                               {nodeToWorld.apply(Vec2{size.width, size.height}), 0.0f, 0.0f, color},
                               {nodeToWorld.apply(Vec2{0.0f, size.height}), 0.0f, 0.0f, color}};
    renderer.drawQuad(nullptr, corners, BlendMode::NORMAL);
}

}  // namespace eng
