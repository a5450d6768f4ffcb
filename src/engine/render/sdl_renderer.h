// Draws with SDL2's accelerated renderer into a resizable window; textures are uploaded on first use and
// again after their pixels change. Frames are drawn into a canvas texture and then shown, so the last frame
// can be read back for a screenshot at any time.
#pragma once

#include <memory>
#include <string>

#include "engine/render/image.h"
#include "engine/render/renderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class SdlRenderer : public Renderer {
public:
    // Opens the window; gives nothing (with a printed reason) when there is no display.
    static std::unique_ptr<SdlRenderer> create(const std::string& title, int width, int height);
    ~SdlRenderer() override;

    /* FRAME */
    void beginFrame(const Color4B& clearColor) override;
    void endFrame() override;
    Size getOutputSize() const override;
    SDL_Window* getWindow() const { return _window; }
    bool drawsTargetsInMemory() const override { return false; }

    /* CAPTURE */
    bool canCapture() const override { return true; }
    bool capture(const std::string& pngPath) override;

protected:
    void submit(const Texture* texture, std::span<const Vertex> pixelVertices, std::span<const std::uint16_t> indices,
                BlendMode blend) override;
    void bindTarget(Texture* target, std::optional<Color4B> clear) override;

private:
    SdlRenderer(SDL_Window* window, SDL_Renderer* renderer);
    void clear(const Color4B& color);
    // Remakes the canvas when the window's size has changed; only with no target bound, as SDL would
    // otherwise measure the target.
    void fitCanvas();

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    // Textures' GPU copies watch this to know whether their renderer (and so their SDL texture) still lives.
    std::shared_ptr<const int> _life = std::make_shared<const int>(0);
    SDL_Texture* _canvas = nullptr;
    int _canvasWidth = 0;
    int _canvasHeight = 0;
    // What draw calls go into now: the canvas or a render target; null between frames.
    SDL_Texture* _bound = nullptr;
};

}  // namespace eng
