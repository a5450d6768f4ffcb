/*
 * Collects what it is asked to draw in three growing lists and turns them into pixels only in
 * flush. Switching targets, ending a frame and capturing all flush first, so recorded calls land
 * in the image that was bound when they were submitted. Once filled, the lists are cleared but
 * keep their capacity for the next batch.
 */
#include "engine/render/software_renderer.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "engine/render/raster.h"
#include "engine/render/texture.h"

namespace eng {

namespace {

constexpr unsigned kMaxThreads = 8;
// Below this many pixels of target a single thread is quicker than starting others.
constexpr std::size_t kPixelsPerThread = 64 * 1024;

}  // namespace

// An explicit thread count is taken as given; only the detected one is capped.
// hardware_concurrency may report 0, which the clamp raises to 1.
SoftwareRenderer::SoftwareRenderer(int width, int height, unsigned threads)
    : _frame(std::max(width, 1), std::max(height, 1)),
      _threads(threads != 0 ? threads : std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads)) {}

Size SoftwareRenderer::getOutputSize() const {
    return {static_cast<float>(_frame.width), static_cast<float>(_frame.height)};
}

void SoftwareRenderer::beginFrame(const Color4B& clearColor) {
    resetTargets();
    bindTarget(nullptr, clearColor);
}

// Flushing comes before the switch, or pending calls would be filled into the new target. Without
// a clear colour the target keeps its pixels.
void SoftwareRenderer::bindTarget(Texture* target, std::optional<Color4B> clear) {
    flush();
    _bound = target != nullptr ? &target->editImage() : &_frame;
    if (clear)
        std::fill(_bound->pixels.begin(), _bound->pixels.end(), packRgba(clear->r, clear->g, clear->b, clear->a));
}

void SoftwareRenderer::submit(const Texture* texture, std::span<const Vertex> pixelVertices,
                              std::span<const std::uint16_t> indices, BlendMode blend) {
    // The offsets are read before the insertions below, while the list sizes still mark where this
    // call's data begins.
    _calls.push_back({texture, blend, _vertices.size(), pixelVertices.size(), _indices.size(), indices.size()});
    _vertices.insert(_vertices.end(), pixelVertices.begin(), pixelVertices.end());
    _indices.insert(_indices.end(), indices.begin(), indices.end());
}

void SoftwareRenderer::flush() {
    if (_calls.empty()) return;
    Image& target = *_bound;
    auto fill = [&](RowBand band) {
        for (const DrawCall& call : _calls) {
            rasterTriangles(target, band, call.texture,
                            std::span<const Vertex>(_vertices).subspan(call.firstVertex, call.vertexCount),
                            std::span<const std::uint16_t>(_indices).subspan(call.firstIndex, call.indexCount),
                            call.blend);
        }
    };
    // A 512x512 target has 262144 pixels, so at most 4 threads share it.
    const std::size_t pixels = static_cast<std::size_t>(target.width) * target.height;
    const auto threads =
        static_cast<int>(std::min<std::size_t>(_threads, std::max<std::size_t>(1, pixels / kPixelsPerThread)));
    if (threads <= 1) {
        fill({0, target.height});
    } else {
        std::vector<std::jthread> workers;
        // Rounded up so no row is left over: 10 rows over 4 threads give bands of 3, 3, 3 and 1.
        const int rows = (target.height + threads - 1) / threads;
        for (int i = 1; i < threads; ++i)
            workers.emplace_back(fill, RowBand{i * rows, std::min(target.height, (i + 1) * rows)});
        // The calling thread fills the first band. Leaving this block joins the workers, so the
        // lists are not cleared while they are being read.
        fill({0, std::min(target.height, rows)});
    }
    _calls.clear();
    _vertices.clear();
    _indices.clear();
}

bool SoftwareRenderer::capture(const std::string& pngPath) {
    flush();
    std::string error;
    if (writePng(_frame, pngPath, error)) return true;
    std::fprintf(stderr, "screenshot: cannot write %s: %s\n", pngPath.c_str(), error.c_str());
    return false;
}

}  // namespace eng
