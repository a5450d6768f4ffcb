// Triangles a drawable node builds in world coordinates and hands to the renderer in one call; rebuilt only
// when the node's look or transform changes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/types.h"
#include "engine/render/renderer.h"

namespace eng {

class Texture;

// Where a rectangle's corners sit in the texture, 0-1 from the top-left: u across, v down. Values past 0-1
// repeat the texture. A rotated rectangle is stored a quarter turn clockwise in the texture, as packers do.
struct TexCoords {
    float left = 0.0f, top = 0.0f, right = 1.0f, bottom = 1.0f;
    bool rotated = false;

    // The rectangle (texture pixels from the top-left, shown size) of a texture of the given size.
    static TexCoords fromRect(const Rect& rect, const Size& textureSize, bool rotated);
    void flip(bool flipX, bool flipY);
};

class Mesh {
public:
    // Indices are 16 bits; geometry past this many vertices is dropped rather than wrapped.
    static constexpr std::size_t MAX_VERTICES = 0x10000;

    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;

    void clear();
    bool empty() const { return indices.empty(); }
    // Corners bottom-left, bottom-right, top-right, top-left.
    void addQuad(const Vertex (&corners)[4]);
    // A rectangle in local coordinates; with `repeat` texture coordinates past 0-1 make one piece per repeat
    // so that back ends which clamp their lookups still tile the texture.
    void addRect(const Rect& local, const TexCoords& coords, const AffineTransform& toWorld, const Color4B& color,
                 bool repeat);
    void addTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    void setColor(const Color4B& color);
    // This mesh becomes `local` moved into the world, its colours multiplied by `tint`.
    void setTransformed(const Mesh& local, const AffineTransform& toWorld, const Color4B& tint);
    void draw(Renderer& renderer, const Texture* texture, BlendMode blend) const;
};

}  // namespace eng
