/*
 * Imitates a few shader programs with plain triangles: draw picks a branch by _kind, builds a Mesh
 * on the CPU and hands it to the Renderer. An effect is chosen by kind or by its shader file
 * names, and its uniforms are kept by name and read at draw time, with a fallback for those not
 * set. The water kinds scroll their texture coordinates with _time. The mask kinds ignore the
 * texture and go through drawShape, which cuts RECT_MASK into world rectangles and builds
 * SOFT_MASK from rings in the sprite's local space.
 */
#include "engine/render/shader_effect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace eng {

namespace {

// How far the textures drift, in texture widths and heights a second.
constexpr float kWaterDriftU = 0.08f;
constexpr float kWaterDriftV = 0.03f;
constexpr float kFlowDriftU = 0.12f;
constexpr float kFlowDriftV = -0.05f;
// The streaming texture lights the water at this opacity.
constexpr std::uint8_t kFlowOpacity = 110;
// A spotlight's outline: segments round the circle, and rings across its soft edge.
constexpr int kSoftMaskSegments = 96;
// Colour runs linearly from one ring to the next, so their number sets how closely a bent edge
// curve is followed.
constexpr int kSoftMaskRings = 12;
constexpr float kPi = 3.14159265358979f;

// Drops folder and extension, so "shaders/water_uv.fsh" gives "water_uv".
std::string stemOf(const std::string& file) {
    return std::filesystem::path(file).stem().string();
}

// Moves opposite edges by the same amount, so the picture slides without being stretched.
TexCoords shifted(TexCoords coords, float du, float dv) {
    coords.left += du;
    coords.right += du;
    coords.top += dv;
    coords.bottom += dv;
    return coords;
}

}  // namespace

// Matches both stems as a pair, whatever the folder or extension. An unknown pair prints a message
// and gives null, so callers must check the result. GREYSCALE and SOFT_MASK have no file names
// here and are made through the Kind overload.
std::shared_ptr<ShaderEffect> ShaderEffect::create(const std::string& vertexFile, const std::string& fragmentFile) {
    const std::string vertex = stemOf(vertexFile), fragment = stemOf(fragmentFile);
    if (vertex == "tex_col_p" && fragment == "water_uv") return create(Kind::WATER_UV);
    if (vertex == "tex_col_p" && fragment == "water_flow") return create(Kind::WATER_FLOW);
    if (vertex == "rect_mask" && fragment == "rect_mask") return create(Kind::RECT_MASK);
    std::fprintf(stderr, "shader: no effect for the program %s + %s\n", vertexFile.c_str(), fragmentFile.c_str());
    return nullptr;
}

std::shared_ptr<ShaderEffect> ShaderEffect::create(Kind kind) {
    return std::make_shared<ShaderEffect>(kind);
}

void ShaderEffect::setUniformVec4(const std::string& name, const std::array<float, 4>& value) {
    _numbers[name] = {value.begin(), value.end()};
}

void ShaderEffect::setUniformTexture(const std::string& name, const std::shared_ptr<Texture>& texture) {
    _textures[name] = texture;
}

// A name never set and an index past the stored values both give the fallback, so drawing works
// with uniforms missing.
float ShaderEffect::getUniform(const std::string& name, std::size_t index, float fallback) const {
    const auto found = _numbers.find(name);
    return found != _numbers.end() && index < found->second.size() ? found->second[index] : fallback;
}

// Points into the stored values without copying them; null when the name was never set.
const std::vector<float>* ShaderEffect::getUniformValues(const std::string& name) const {
    const auto found = _numbers.find(name);
    return found != _numbers.end() ? &found->second : nullptr;
}

std::shared_ptr<Texture> ShaderEffect::getUniformTexture(const std::string& name) const {
    const auto found = _textures.find(name);
    return found != _textures.end() ? found->second : nullptr;
}

void ShaderEffect::draw(Renderer& renderer, const Texture& texture, const Rect& local, const TexCoords& coords,
                        const AffineTransform& toWorld, const Color4B& color) const {
    Mesh mesh;
    switch (_kind) {
        case Kind::GREYSCALE:
            mesh.addRect(local, coords, toWorld, color, texture.isRepeated());
            mesh.draw(renderer, &texture.variant(Texture::Variant::GREYSCALE), BlendMode::NORMAL);
            return;
        case Kind::WATER_UV:
            // After 10 seconds the water has moved by 0.8 of the texture's width and 0.3 of its
            // height. The coordinates leave 0-1 as time passes, so the rectangle is always added
            // as repeating.
            mesh.addRect(local, shifted(coords, kWaterDriftU * _time, kWaterDriftV * _time), toWorld, color, true);
            mesh.draw(renderer, &texture, BlendMode::NORMAL);
            return;
        case Kind::WATER_FLOW: {
            mesh.addRect(local, coords, toWorld, color, texture.isRepeated());
            mesh.draw(renderer, &texture, BlendMode::NORMAL);
            const auto flow = getUniformTexture("u_flowTex");
            // Without a flow texture the plain water already drawn is the whole effect.
            if (!flow) return;
            // The flow picture keeps its own scale over the water, however large the water sprite is.
            const Size flowSize = flow->getContentSize();
            // One repeat per flow-picture size: a sprite 512 wide over a 256-wide picture spans
            // two. Local y points up while v points down, hence the minus signs and the top edge
            // taken from getMaxY.
            TexCoords flowCoords{local.getMinX() / flowSize.width, -local.getMaxY() / flowSize.height,
                                 local.getMaxX() / flowSize.width, -local.getMinY() / flowSize.height, false};
            // The mesh still holds the water rectangle, which would otherwise be drawn again with
            // the flow texture.
            mesh.clear();
            // The sprite's own alpha scales the light, so both fade together: alpha 255 gives 110,
            // and 128 gives 55.
            mesh.addRect(local, shifted(flowCoords, kFlowDriftU * _time, kFlowDriftV * _time), toWorld,
                         Color4B{color.r, color.g, color.b, static_cast<std::uint8_t>(color.a * kFlowOpacity / 255)},
                         true);
            mesh.draw(renderer, flow.get(), BlendMode::ADDITIVE);
            return;
        }
        case Kind::RECT_MASK:
        case Kind::SOFT_MASK:
            drawShape(renderer, local, toWorld, color);
            return;
    }
}

// Draws the mask kinds, which need no texture; for other kinds it does nothing.
void ShaderEffect::drawShape(Renderer& renderer, const Rect& local, const AffineTransform& toWorld,
                             const Color4B& color) const {
    if (_kind == Kind::RECT_MASK) drawRectMask(renderer, local, toWorld, color);
    if (_kind == Kind::SOFT_MASK) drawSoftMask(renderer, local, toWorld, color);
}

void ShaderEffect::drawRectMask(Renderer& renderer, const Rect& local, const AffineTransform& toWorld,
                                const Color4B& color) const {
    // The holes are world rectangles; the cover is the sprite's world box minus them, cut along every hole
    // edge into cells so that no pixel is darkened twice.
    const Rect box = toWorld.apply(local);
    // Clamped first because converting a negative float to an unsigned type is undefined.
    const auto count = static_cast<std::size_t>(std::max(0.0f, getUniform("rectPosSize")));
    const auto* xs = getUniformValues("rectPosX");
    const auto* ys = getUniformValues("rectPosY");
    const float holeW = getUniform("rectWH", 0), holeH = getUniform("rectWH", 1);
    std::vector<Rect> holes;
    // The count is also held to the shorter of the two position lists, so a rectPosSize that is
    // too large cannot read past them.
    for (std::size_t i = 0; xs != nullptr && ys != nullptr && i < std::min({count, xs->size(), ys->size()}); ++i) {
        // Positions are hole centres: x 100 with width 40 covers 80 to 120.
        holes.emplace_back((*xs)[i] - holeW * 0.5f, (*ys)[i] - holeH * 0.5f, holeW, holeH);
    }
    std::vector<float> cutsX{box.getMinX(), box.getMaxX()}, cutsY{box.getMinY(), box.getMaxY()};
    for (const Rect& hole : holes) {
        for (const float x : {hole.getMinX(), hole.getMaxX()}) {
            // Only edges strictly inside the box cut it; a hole reaching beyond the box is bounded
            // there by the box's own edge.
            if (x > box.getMinX() && x < box.getMaxX()) cutsX.push_back(x);
        }
        for (const float y : {hole.getMinY(), hole.getMaxY()}) {
            if (y > box.getMinY() && y < box.getMaxY()) cutsY.push_back(y);
        }
    }
    // Sorted, neighbouring cuts bound one column or row of cells. One hole fully inside the box
    // gives four cuts each way, so nine cells, of which eight are drawn.
    std::sort(cutsX.begin(), cutsX.end());
    std::sort(cutsY.begin(), cutsY.end());
    // Three factors make the final opacity: a maskColor alpha of 0.8 and an "alpha" of 0.5 give
    // 0.4, which at a sprite alpha of 255 becomes 102.
    const float alpha = std::clamp(getUniform("maskColor", 3, 1.0f) * getUniform("alpha", 0, 1.0f), 0.0f, 1.0f);
    const Color4B shade{static_cast<std::uint8_t>(std::lround(getUniform("maskColor", 0) * 255)),
                        static_cast<std::uint8_t>(std::lround(getUniform("maskColor", 1) * 255)),
                        static_cast<std::uint8_t>(std::lround(getUniform("maskColor", 2) * 255)),
                        static_cast<std::uint8_t>(std::lround(alpha * color.a))};
    Mesh mesh;
    for (std::size_t j = 0; j + 1 < cutsY.size(); ++j) {
        for (std::size_t i = 0; i + 1 < cutsX.size(); ++i) {
            const Rect cell(cutsX[i], cutsY[j], cutsX[i + 1] - cutsX[i], cutsY[j + 1] - cutsY[j]);
            // Holes sharing an edge add the same cut twice, which leaves cells of no width or
            // height.
            if (cell.size.width <= 0.0f || cell.size.height <= 0.0f) continue;
            const Vec2 mid = cell.getCenter();
            // Testing the middle is enough, since no hole edge runs through a cell: each lies
            // wholly inside a hole or wholly outside.
            const bool inHole = std::any_of(holes.begin(), holes.end(), [&](const Rect& h) {
                return mid.x > h.getMinX() && mid.x < h.getMaxX() && mid.y > h.getMinY() && mid.y < h.getMaxY();
            });
            // Cells are already in world coordinates, so the sprite's transform must not be
            // applied a second time.
            if (!inHole) mesh.addRect(cell, {}, AffineTransform::identity(), shade, false);
        }
    }
    mesh.draw(renderer, nullptr, BlendMode::NORMAL);
}

void ShaderEffect::drawSoftMask(Renderer& renderer, const Rect& local, const AffineTransform& toWorld,
                                const Color4B& color) const {
    // Concentric rings round the centre, each vertex coloured by the cover's strength at its distance; the last
    // ring reaches past the rectangle's farthest corner so the whole rectangle is covered.
    const Vec2 centre{getUniform("center", 0), getUniform("center", 1)};
    const float radius = std::max(0.0f, getUniform("radius"));
    // The soft edge is a share of the radius and lies outside it: radius 200 with gradient 0.25
    // fades from 200 to 250.
    const float edge = std::max(0.0f, getUniform("gradient") * radius);
    // Used as an exponent below; at zero every ring of the edge would have full strength and the
    // fade would vanish.
    const float bend = std::max(0.01f, getUniform("brightness", 0, 1.0f));
    const float inversion = std::clamp(getUniform("inversion", 0, 1.0f), 0.0f, 1.0f);
    float farthest = 0.0f;
    for (const Vec2 corner : {Vec2{local.getMinX(), local.getMinY()}, Vec2{local.getMaxX(), local.getMinY()},
                              Vec2{local.getMinX(), local.getMaxY()}, Vec2{local.getMaxX(), local.getMaxY()}}) {
        farthest = std::max(farthest, corner.distance(centre));
    }
    // The polygon's sides cut inside its circle by at most this share of the radius.
    const float outer = std::max(farthest, radius + edge) / std::cos(kPi / kSoftMaskSegments) + 1.0f;
    // The two lists run in step, one entry per ring from the centre outwards. Strength is 0 up to
    // the radius and 1 at the outermost ring.
    std::vector<float> radii{0.0f, radius};
    std::vector<float> strength{0.0f, 0.0f};
    for (int k = 1; k <= kSoftMaskRings && edge > 0.0f; ++k) {
        const float t = static_cast<float>(k) / kSoftMaskRings;
        radii.push_back(radius + edge * t);
        // An exponent of 1 fades evenly; halfway across the edge, an exponent of 2 gives 0.25
        // instead of 0.5.
        strength.push_back(std::pow(t, bend));
    }
    radii.push_back(outer);
    strength.push_back(1.0f);
    const auto channel = [this](std::size_t i) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(getUniform("maskColor", i), 0.0f, 1.0f) * 255));
    };
    const auto shadeAt = [&](float s) {
        // Inversion 1 covers the outside and leaves the circle clear, 0 covers the circle and
        // clears the outside, and 0.5 gives half cover everywhere.
        const float cover = inversion * s + (1.0f - inversion) * (1.0f - s);
        return Color4B{channel(0), channel(1), channel(2), static_cast<std::uint8_t>(std::lround(cover * color.a))};
    };
    Mesh mesh;
    const auto vertexAt = [&](std::size_t ring, int segment) {
        // The last segment closes on the very vertex the first began with.
        const float angle = 2.0f * kPi * static_cast<float>(segment % kSoftMaskSegments) / kSoftMaskSegments;
        // The centre and radii are in the sprite's local space, unlike the world positions of the
        // rectangular holes, so each point goes through toWorld.
        const Vec2 p = centre + Vec2{std::cos(angle), std::sin(angle)} * radii[ring];
        return Vertex{toWorld.apply(p), 0.0f, 0.0f, shadeAt(strength[ring])};
    };
    for (std::size_t ring = 0; ring + 1 < radii.size(); ++ring) {
        // With full inversion these quads would be entirely transparent. With any less, the middle
        // has some cover and must be drawn.
        if (strength[ring] == 0.0f && strength[ring + 1] == 0.0f && inversion == 1.0f) continue;  // the clear hole
        for (int segment = 0; segment < kSoftMaskSegments; ++segment) {
            // Each quad joins two neighbouring rings over one segment, its corners listed in order
            // round the outline.
            mesh.addQuad({vertexAt(ring, segment), vertexAt(ring + 1, segment), vertexAt(ring + 1, segment + 1),
                          vertexAt(ring, segment + 1)});
        }
    }
    mesh.draw(renderer, nullptr, BlendMode::NORMAL);
}

}  // namespace eng
