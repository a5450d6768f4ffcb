#include "engine/render/software_renderer.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/raster.h"
#include "engine/render/texture.h"

namespace eng {

SoftwareRenderer::SoftwareRenderer(int width, int height) : _frame(std::max(width, 1), std::max(height, 1)) {}

Size SoftwareRenderer::getOutputSize() const {
    return {static_cast<float>(_frame.width), static_cast<float>(_frame.height)};
}

void SoftwareRenderer::beginFrame(const Color4B& clearColor) {
    resetTargets();
    bindTarget(nullptr, clearColor);
}

void SoftwareRenderer::bindTarget(Texture* target, std::optional<Color4B> clear) {
    _bound = target != nullptr ? &target->editImage() : &_frame;
    if (clear) std::fill(_bound->pixels.begin(), _bound->pixels.end(), packRgba(clear->r, clear->g, clear->b, clear->a));
}

void SoftwareRenderer::submit(const Texture* texture, std::span<const Vertex> pixelVertices,
                              std::span<const std::uint16_t> indices, BlendMode blend) {
    rasterTriangles(*_bound, texture, pixelVertices, indices, blend);
}

bool SoftwareRenderer::capture(const std::string& pngPath) {
    std::string error;
    if (writePng(_frame, pngPath, error)) return true;
    std::printf("screenshot: cannot write %s: %s\n", pngPath.c_str(), error.c_str());
    return false;
}

}  // namespace eng
