/*
 * Works out from each triangle's positions and texture coordinates how many world units one texel
 * covers, and keeps the maximum per picture file. record gathers across draws and write prints the
 * result in path order.
 */
#include "engine/render/drawn_sizes.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace eng {

void DrawnSizes::record(const Texture& texture, std::span<const Vertex> vertices,
                        std::span<const std::uint16_t> indices) {
    // The file path is the key, so a texture without one cannot be listed.
    if (texture.getFile().empty()) return;
    const Size texels = texture.getContentSize();
    Largest* largest = nullptr;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex& a = vertices[indices[i]];
        const Vertex& b = vertices[indices[i + 1]];
        const Vertex& c = vertices[indices[i + 2]];
        // The affine map from texels to world units over the triangle: its columns are the world steps of one
        // texel along the picture's width and along its height.
        const float tu1 = (b.u - a.u) * texels.width, tv1 = (b.v - a.v) * texels.height;
        const float tu2 = (c.u - a.u) * texels.width, tv2 = (c.v - a.v) * texels.height;
        const float det = tu1 * tv2 - tu2 * tv1;
        // Texture coordinates that span no area have no inverse map, and dividing by det would
        // blow up.
        if (std::abs(det) < 1e-6f) continue;
        const Vec2 p1 = b.pos - a.pos, p2 = c.pos - a.pos;
        // With 100 texels drawn across 50 units this step has length 0.5. Taking the length makes
        // the result independent of rotation.
        const Vec2 perTexelU = (p1 * tv2 - p2 * tv1) * (1.0f / det);
        const Vec2 perTexelV = (p2 * tu1 - p1 * tu2) * (1.0f / det);
        // The entry is created at the first usable triangle, so a picture with none is not listed.
        if (largest == nullptr) largest = &_largest[texture.getFile()];
        largest->alongWidth = std::max(largest->alongWidth, std::hypot(perTexelU.x, perTexelU.y));
        largest->alongHeight = std::max(largest->alongHeight, std::hypot(perTexelV.x, perTexelV.y));
    }
}

void DrawnSizes::write(std::ostream& out) const {
    for (const auto& [file, largest] : _largest) {
        out << file << ' ' << largest.alongWidth << ' ' << largest.alongHeight << '\n';
    }
}

}  // namespace eng
