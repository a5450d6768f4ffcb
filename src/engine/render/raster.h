// The software back end's triangle filler: textured, colour-modulated triangles blended into an image, with
// the same blend equations as the accelerated back end so both draw alike.
#pragma once

#include <cstdint>
#include <span>

#include "engine/render/renderer.h"

namespace eng {

struct Image;
class Texture;

// Vertices in pixels of `target` (y down, pixel centres at +0.5). Shared edges are filled once.
void rasterTriangles(Image& target, const Texture* texture, std::span<const Vertex> vertices,
                     std::span<const std::uint16_t> indices, BlendMode blend);

}  // namespace eng
