// The battle's background layer, under everything in the world layer: the map builder draws the water on it.
#pragma once

#include "engine/scene/layer.h"

namespace eng {
class Sprite;
}

class BgLayer : public eng::Layer {
public:
    BgLayer();
    std::string_view getClassName() const override { return "BgLayer"; }

    // The map's water, owned by this layer.
    eng::Sprite* _bgSprite = nullptr;
};
