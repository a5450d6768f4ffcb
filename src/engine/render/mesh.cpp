/*
 * Builds indexed triangle lists on the CPU and hands them to the renderer. TexCoords turns a pixel
 * rectangle into texture fractions, and addRect combines these with a local rectangle and a
 * transform into quads. setTransformed instead derives a whole mesh from a local one, and draw
 * submits the result. Indices are 16-bit offsets into the mesh's own vertices, so the two lists
 * must change together.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Integer crossings strictly inside (a, b), in order, as fractions of the way from a to b.
std::vector<float> repeatCuts(float a, float b) {
    std::vector<float> cuts{0.0f};
    const float lo = std::min(a, b), hi = std::max(a, b);
    if (hi - lo > 1e-6f) {
        // From 0.5 to 2.5 the crossings 1 and 2 lie at 0.25 and 0.75 of the way. The small margin
        // avoids a sliver piece when the end is itself a whole number.
        for (float k = std::floor(lo) + 1.0f; k < hi - 1e-6f; k += 1.0f) cuts.push_back((k - a) / (b - a));
    }
    // When a is greater than b, as on a flipped picture, the crossings were found from the far end
    // and come out descending.
    std::sort(cuts.begin(), cuts.end());
    cuts.push_back(1.0f);
    return cuts;
}

}  // namespace

TexCoords TexCoords::fromRect(const Rect& rect, const Size& textureSize, bool rotated) {
    // An empty texture size is taken as 1 to avoid dividing by zero.
    const float w = textureSize.width > 0.0f ? textureSize.width : 1.0f;
    const float h = textureSize.height > 0.0f ? textureSize.height : 1.0f;
    // The rectangle's size is the upright picture's. Stored rotated, a 30 x 10 picture takes 10
    // texels across the texture and 30 down.
    const float spanX = rotated ? rect.size.height : rect.size.width;
    const float spanY = rotated ? rect.size.width : rect.size.height;
    return {rect.origin.x / w, rect.origin.y / h, (rect.origin.x + spanX) / w, (rect.origin.y + spanY) / h, rotated};
}

void TexCoords::flip(bool flipX, bool flipY) {
    // For a rotated rectangle the picture's x runs down the texture and its y across it.
    if (rotated) std::swap(flipX, flipY);
    // Swapping opposite edges mirrors the picture without moving its rectangle, so left may be
    // greater than right afterwards.
    if (flipX) std::swap(left, right);
    if (flipY) std::swap(top, bottom);
}

void Mesh::clear() {
    vertices.clear();
    indices.clear();
}

void Mesh::addQuad(const Vertex (&corners)[4]) {
    // A quad that does not fit is dropped whole and silently, before either list is touched, so no
    // index points at a missing vertex.
    if (vertices.size() + 4 > MAX_VERTICES) return;
    const auto base = static_cast<std::uint16_t>(vertices.size());
    vertices.insert(vertices.end(), std::begin(corners), std::end(corners));
    // The two triangles share the diagonal from corner 0 to corner 2, so the corners must be given
    // in order around the outline. With four vertices already present the indices are 4, 5, 6, 4,
    // 6, 7.
    for (const int i : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(base + i));
}

void Mesh::addTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    if (vertices.size() + 3 > MAX_VERTICES) return;
    const auto base = static_cast<std::uint16_t>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    for (const int i : {0, 1, 2}) indices.push_back(static_cast<std::uint16_t>(base + i));
}

void Mesh::addRect(const Rect& local, const TexCoords& coords, const AffineTransform& toWorld, const Color4B& color,
                   bool repeat) {
    auto corner = [&](float x, float y, float u, float v) { return Vertex{toWorld.apply(Vec2{x, y}), u, v, color}; };
    const float x0 = local.getMinX(), x1 = local.getMaxX(), y0 = local.getMinY(), y1 = local.getMaxY();
    // Handled before repeat is looked at, so a rotated picture is stretched over the rectangle,
    // not tiled.
    if (coords.rotated) {
        // Bottom-left shows the stored rectangle's top-left, the picture's x running down the texture.
        addQuad({corner(x0, y0, coords.left, coords.top), corner(x1, y0, coords.left, coords.bottom),
                 corner(x1, y1, coords.right, coords.bottom), corner(x0, y1, coords.right, coords.top)});
        return;
    }
    if (!repeat) {
        addQuad({corner(x0, y0, coords.left, coords.bottom), corner(x1, y0, coords.right, coords.bottom),
                 corner(x1, y1, coords.right, coords.top), corner(x0, y1, coords.left, coords.top)});
        return;
    }
    // The rectangle is split wherever the coordinates cross a whole number, so no quad needs the
    // texture itself to wrap. With u from 0.5 to 2.5 over a width of 200, the pieces meet at x 50
    // and 150 and show u 0.5 to 1, 0 to 1 and 0 to 0.5.
    const std::vector<float> cutsX = repeatCuts(coords.left, coords.right);
    const std::vector<float> cutsY = repeatCuts(coords.bottom, coords.top);
    for (std::size_t i = 0; i + 1 < cutsX.size(); ++i) {
        const float ua = coords.left + (coords.right - coords.left) * cutsX[i];
        const float ub = coords.left + (coords.right - coords.left) * cutsX[i + 1];
        // The middle of the piece decides which repeat it belongs to, as its ends lie on whole
        // numbers where rounding could pick the neighbour. The piece from 1 to 2 has its middle at
        // 1.5, so 1 is taken off both ends.
        const float shiftU = std::floor((ua + ub) * 0.5f);
        const float xa = x0 + (x1 - x0) * cutsX[i], xb = x0 + (x1 - x0) * cutsX[i + 1];
        for (std::size_t j = 0; j + 1 < cutsY.size(); ++j) {
            const float va = coords.bottom + (coords.top - coords.bottom) * cutsY[j];
            const float vb = coords.bottom + (coords.top - coords.bottom) * cutsY[j + 1];
            const float shiftV = std::floor((va + vb) * 0.5f);
            const float ya = y0 + (y1 - y0) * cutsY[j], yb = y0 + (y1 - y0) * cutsY[j + 1];
            addQuad({corner(xa, ya, ua - shiftU, va - shiftV), corner(xb, ya, ub - shiftU, va - shiftV),
                     corner(xb, yb, ub - shiftU, vb - shiftV), corner(xa, yb, ua - shiftU, vb - shiftV)});
        }
    }
}

void Mesh::setColor(const Color4B& color) {
    for (Vertex& v : vertices) v.color = color;
}

// Replaces this mesh's contents and leaves the local one unchanged, so one local mesh can be
// placed again with another transform or tint.
void Mesh::setTransformed(const Mesh& local, const AffineTransform& toWorld, const Color4B& tint) {
    indices = local.indices;
    vertices.resize(local.vertices.size());
    // The product is computed as int and rounded down: 128 with 128 gives 64, while a tint of 255
    // leaves a channel exactly as it was.
    auto mul = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); };
    for (std::size_t i = 0; i < local.vertices.size(); ++i) {
        const Vertex& v = local.vertices[i];
        vertices[i] = {
            toWorld.apply(v.pos),
            v.u,
            v.v,
            {mul(v.color.r, tint.r), mul(v.color.g, tint.g), mul(v.color.b, tint.b), mul(v.color.a, tint.a)}};
    }
}

void Mesh::draw(Renderer& renderer, const Texture* texture, BlendMode blend) const {
    // An empty mesh makes no renderer call at all.
    if (!empty()) renderer.drawTriangles(texture, vertices, indices, blend);
}

}  // namespace eng
