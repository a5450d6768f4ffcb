// One picture of the static battle map as the tiling rules place it; the map builder turns each into a sprite on the
// world layer, so the rules themselves stay free of nodes and textures.
#pragma once

#include <string>

#include "engine/base/vec2.h"

struct MapPiece {
    std::string image;
    eng::Vec2 pos;       // centre, in world-layer coordinates
    float rotation = 0;  // degrees clockwise
    bool flipX = false;  // mirrored left to right
    bool flipY = false;  // mirrored top to bottom
    int z = 0;           // local z in the world layer
};

// Where the map's pictures go in the world layer: the draw-order centre's brick offset and brick z value.
struct BrickPlacement {
    eng::Vec2 offset;
    int z = 0;
};
