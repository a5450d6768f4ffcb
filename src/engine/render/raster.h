// The software back end's triangle filler: textured, colour-modulated triangles blended into an image, with
// the same blend equations as the accelerated back end so both draw alike.
#pragma once

#include <cstdint>
#include <span>

#include "engine/render/renderer.h"

namespace eng {

struct Image;
class Texture;

// Rows first to last (exclusive) of a target; bands that do not overlap can be filled at the same time.
struct RowBand {
    int first = 0;
    int last = 0;
};

// Vertices in pixels of `target` (y down, pixel centres at +0.5); only the band's rows are touched. Shared
// edges are filled once.
void rasterTriangles(Image& target, const RowBand& band, const Texture* texture, std::span<const Vertex> vertices,
                     std::span<const std::uint16_t> indices, BlendMode blend);

}  // namespace eng
