// Draws into an off-screen picture in memory: no display needed. Serves --headless screenshots and tests.
// Draw calls are recorded and filled at the end of the frame (or when the target changes) by several threads,
// each owning a band of rows and replaying every call in order, so the picture is the same for any count.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/renderer.h"

namespace eng {

class SoftwareRenderer : public Renderer {
public:
    // `threads` 0 picks one per core, up to eight.
    SoftwareRenderer(int width, int height, unsigned threads = 0);

    /* FRAME */
    void beginFrame(const Color4B& clearColor) override;
    void endFrame() override { flush(); }
    Size getOutputSize() const override;
    // The last frame drawn (complete after endFrame), opaque where the clear colour was.
    const Image& getFrame() const { return _frame; }

    /* CAPTURE */
    bool canCapture() const override { return true; }
    bool capture(const std::string& pngPath) override;

protected:
    void submit(const Texture* texture, std::span<const Vertex> pixelVertices, std::span<const std::uint16_t> indices,
                BlendMode blend) override;
    void bindTarget(Texture* target, std::optional<Color4B> clear) override;

private:
    struct DrawCall {
        // Textures outlive the frame: the nodes drawing them hold them while the scene is visited.
        const Texture* texture;
        BlendMode blend;
        std::size_t firstVertex, vertexCount, firstIndex, indexCount;
    };

    void flush();

    Image _frame;
    // The image drawn into: the frame or a render target's pixels.
    Image* _bound = &_frame;
    unsigned _threads;
    std::vector<DrawCall> _calls;
    std::vector<Vertex> _vertices;
    std::vector<std::uint16_t> _indices;
};

}  // namespace eng
