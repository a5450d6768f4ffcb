// Draws into an off-screen picture in memory: no display needed. Serves --headless screenshots and tests.
#pragma once

#include "engine/render/image.h"
#include "engine/render/renderer.h"

namespace eng {

class SoftwareRenderer : public Renderer {
public:
    SoftwareRenderer(int width, int height);

    /* FRAME */
    void beginFrame(const Color4B& clearColor) override;
    void endFrame() override {}
    Size getOutputSize() const override;
    // The last frame drawn, opaque where the clear colour was.
    const Image& getFrame() const { return _frame; }

    /* CAPTURE */
    bool canCapture() const override { return true; }
    bool capture(const std::string& pngPath) override;

protected:
    void submit(const Texture* texture, std::span<const Vertex> pixelVertices, std::span<const std::uint16_t> indices,
                BlendMode blend) override;
    void bindTarget(Texture* target, std::optional<Color4B> clear) override;

private:
    Image _frame;
    // The image drawn into: the frame or a render target's pixels.
    Image* _bound = &_frame;
};

}  // namespace eng
