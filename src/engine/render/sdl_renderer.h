// Draws with SDL2's accelerated renderer into a resizable window; textures are uploaded on first use and
// again after their pixels change. Frames go straight to the window, except where the last frame must be read
// back for a screenshot: there they are drawn into a canvas texture that is then shown, since the window's own
// buffer is gone once presented.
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
    struct Options {
        // Presenting waits for the display's refresh, where the driver can.
        bool vsync = true;
        // Keeps the canvas, so capture works.
        bool capturable = false;
    };

    // Opens the window; gives nothing (with a printed reason) when there is no display.
    static std::unique_ptr<SdlRenderer> create(const std::string& title, int width, int height, Options options);
    ~SdlRenderer() override;

    /* FRAME */
    void beginFrame(const Color4B& clearColor) override;
    void endFrame() override;
    Size getOutputSize() const override;
    SDL_Window* getWindow() const { return _window; }
    // Whether the driver took the request to wait for the display's refresh (it may still not wait).
    bool presentsWithVsync() const;
    // The picture the window manager shows for the window (its title bar, the task bar).
    void setIcon(const Image& picture);
    bool presentsInRealTime() const override { return true; }
    bool drawsTargetsInMemory() const override { return false; }

    /* CAPTURE */
    bool canCapture() const override { return _capturable; }
    bool capture(const std::string& pngPath) override;

protected:
    void submit(const Texture* texture, std::span<const Vertex> pixelVertices, std::span<const std::uint16_t> indices,
                BlendMode blend) override;
    void bindTarget(Texture* target, std::optional<Color4B> clear) override;

private:
    SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, bool capturable);
    void clear(const Color4B& color);
    // Remakes the canvas when the window's size has changed.
    void fitCanvas();
    // Keeps the bars of a window of another shape than the view empty.
    void clipToViewport();

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    // Textures' GPU copies watch this to know whether their renderer (and so their SDL texture) still lives.
    std::shared_ptr<const int> _life = std::make_shared<const int>(0);
    bool _capturable;
    SDL_Texture* _canvas = nullptr;
    // The window's size in pixels, taken at the start of each frame: SDL measures whatever target is bound.
    int _frameWidth = 0;
    int _frameHeight = 0;
    bool _inFrame = false;
};

}  // namespace eng
