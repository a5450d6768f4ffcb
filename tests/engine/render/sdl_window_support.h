// Windows for the tests of the SDL back end: SDL's invisible driver stands in when no display is set, and the
// last frame is read back as a picture.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/image.h"
#include "engine/render/sdl_renderer.h"

namespace eng::test {

enum class WindowDrawing { Any, Accelerated };

// SDL unloads the GL driver whenever its last window closes, and Mesa's EGL driver, once unloaded, leaves the
// display data it held behind as lost memory. The tests open and close many windows, so they keep the driver
// loaded for the whole run, as the game does while its one window is open.
inline void keepGlDriverLoaded() {
    [[maybe_unused]] static const bool loaded = SDL_GL_LoadLibrary(nullptr) == 0;
}

// Nothing where no window opens, or where an accelerated renderer is asked for and there is none.
inline std::unique_ptr<SdlRenderer> openTestWindow(int width, int height, WindowDrawing wanted = WindowDrawing::Any) {
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto window = SdlRenderer::create("test window", width, height, {.vsync = false, .capturable = true});
    if (window) keepGlDriverLoaded();
    if (!window || wanted == WindowDrawing::Any) return window;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(SDL_GetRenderer(window->getWindow()), &info);
    return (info.flags & SDL_RENDERER_ACCELERATED) != 0 ? std::move(window) : nullptr;
}

inline std::optional<Image> lastFrameOf(SdlRenderer& window, const std::string& name) {
    const std::string path = testing::TempDir() + name + ".png";
    std::string error;
    return window.capture(path) ? decodeImageFile(path, error) : std::nullopt;
}

}  // namespace eng::test
