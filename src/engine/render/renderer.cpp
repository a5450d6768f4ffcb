/*
 * Carries triangles from world coordinates to the pixels of the current target and passes them to
 * the back end's submit. The top of the target stack decides the mapping; with an empty stack, the
 * view and its share of the output do. drawTriangles works on a reused copy of the vertices and
 * applies the stencil and premultiply adjustments there. pushTarget and popTarget must pair up,
 * and each tells the back end through bindTarget where to draw next.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cassert>

#include "engine/render/drawn_sizes.h"
#include "engine/render/texture.h"

namespace eng {

namespace {

// World rectangle onto a rectangle of pixels (y down from the top-left), y flipped.
AffineTransform mapRectToPixels(const Rect& world, const Rect& pixels) {
    // An empty side keeps scale 1 instead of dividing by zero. For a 100 x 50 world at the origin
    // on 200 x 100 pixels, both scales are 2 and world y 0 lands on row 100, y 50 on row 0.
    const float sx = world.size.width > 0.0f ? pixels.size.width / world.size.width : 1.0f;
    const float sy = world.size.height > 0.0f ? pixels.size.height / world.size.height : 1.0f;
    return {sx, 0.0f, 0.0f, -sy, pixels.origin.x - world.origin.x * sx, pixels.getMaxY() + world.origin.y * sy};
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::setView(const Rect& worldRect, const Rect& shownIn) {
    _view = worldRect;
    _viewSet = true;
    _shownIn = shownIn;
}

// The shown area is in fractions of the output: x 0.25 and width 0.5 of 800 pixels give 200 and
// 400.
Rect Renderer::getViewportPixels() const {
    const Size out = getOutputSize();
    return {_shownIn.origin.x * out.width, _shownIn.origin.y * out.height, _shownIn.size.width * out.width,
            _shownIn.size.height * out.height};
}

Rect Renderer::getView() const {
    // Until a view is set, one world unit is one output pixel.
    return _viewSet ? _view : Rect(Vec2{}, getOutputSize());
}

Rect Renderer::getTargetWorldRect() const {
    return _targets.empty() ? getView() : _targets.back().worldRect;
}

void Renderer::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices, BlendMode blend) {
    if (vertices.empty() || indices.size() < 3) return;
    // Recorded before the conversion below, so the sizes come from the caller's own vertices.
    if (_drawnSizes != nullptr && texture != nullptr) _drawnSizes->record(*texture, vertices, indices);
    const AffineTransform toPixels =
        _targets.empty() ? mapRectToPixels(getView(), getViewportPixels()) : _targets.back().worldToPixels;
    // assign reuses the buffer's capacity, and the caller's vertices stay untouched.
    _pixelVertices.assign(vertices.begin(), vertices.end());
    // The accelerated back end refuses a whole call with a coordinate past the texture, so both back ends
    // clamp them here; repeating pictures arrive already cut into one piece per repeat.
    for (Vertex& v : _pixelVertices) {
        v.pos = toPixels.apply(v.pos);
        v.u = std::clamp(v.u, 0.0f, 1.0f);
        v.v = std::clamp(v.v, 0.0f, 1.0f);
    }

    // While a stencil is drawn only the shape counts: colours turn white and the texture gives way
    // to its mask, or to none from a threshold of 1, where whole triangles count. Setting NORMAL
    // here also bypasses the premultiply step.
    if (_stencilThreshold) {
        for (Vertex& v : _pixelVertices) v.color = Color4B{255, 255, 255, 255};
        if (texture != nullptr) {
            texture = *_stencilThreshold >= 1.0f ? nullptr
                                                 : &texture->variant(Texture::Variant::ALPHA_MASK, *_stencilThreshold);
        }
        blend = BlendMode::NORMAL;
    }
    if (blend == BlendMode::PREMULTIPLIED) {
        // A premultiplied source faded by the vertex alpha needs its colour faded with it.
        for (Vertex& v : _pixelVertices) {
            // Colour 200 at alpha 128 becomes 200 * 128 / 255 = 100. Alpha itself is kept.
            v.color = {static_cast<std::uint8_t>(v.color.r * v.color.a / 255),
                       static_cast<std::uint8_t>(v.color.g * v.color.a / 255),
                       static_cast<std::uint8_t>(v.color.b * v.color.a / 255), v.color.a};
        }
    }
    submit(texture, _pixelVertices, indices, blend);
}

void Renderer::drawQuad(const Texture* texture, const Vertex (&corners)[4], BlendMode blend) {
    // Two triangles sharing the diagonal from corner 0 to corner 2, so corners must go round in
    // order.
    static constexpr std::uint16_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(texture, corners, kQuadIndices, blend);
}

void Renderer::pushTarget(const std::shared_ptr<Texture>& target, const Rect& worldRect, std::optional<Color4B> clear) {
    assert(target && target->isRenderTarget());
    // The mapping is fixed at push time, and the stack shares ownership of the texture until it is
    // popped.
    _targets.push_back({target, worldRect, mapRectToPixels(worldRect, Rect(Vec2{}, target->getContentSize()))});
    bindTarget(target.get(), clear);
}

void Renderer::popTarget() {
    assert(!_targets.empty());
    _targets.pop_back();
    // The target underneath is bound without a clear, so what was drawn there stays; null stands
    // for the output itself.
    bindTarget(_targets.empty() ? nullptr : _targets.back().target.get(), std::nullopt);
}

std::shared_ptr<Texture> Renderer::getScratchTarget(int level) {
    const Size out = getViewportPixels().size;
    const auto width = std::max(1, static_cast<int>(out.width + 0.5f));
    const auto height = std::max(1, static_cast<int>(out.height + 0.5f));
    // One buffer per level, so nested users passing different levels do not overwrite each other.
    if (static_cast<int>(_scratch.size()) <= level) _scratch.resize(level + 1);
    auto& slot = _scratch[level];
    // Buffers are kept between calls and replaced when the viewport's rounded size changes.
    if (!slot || slot->getPixelsWide() != width || slot->getPixelsHigh() != height) {
        slot = Texture::createTarget(
            width, height,
            drawsTargetsInMemory() ? Texture::TargetPixels::IN_MEMORY : Texture::TargetPixels::BACK_END_ONLY);
        // Scratch buffers are laid back one pixel onto one pixel; filtering would only blur them.
        slot->setFilter(TextureFilter::NEAREST);
    }
    return slot;
}

// Forgets targets and stencil state without binding anything; scratch buffers survive for reuse.
void Renderer::resetTargets() {
    _targets.clear();
    _stencilThreshold.reset();
}

}  // namespace eng
