// A full-screen container that positions from its lower-left corner; LayerColor also fills itself with a colour.
#pragma once

#include "engine/scene/node.h"

namespace eng {

class Layer : public Node {
public:
    Layer();

    std::string_view getClassName() const override { return "Layer"; }
};

class LayerColor : public Layer {
public:
    explicit LayerColor(const Color4B& color = {0, 0, 0, 0});
    LayerColor(const Color4B& color, const Size& size);

    std::string_view getClassName() const override { return "LayerColor"; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
};

}  // namespace eng
