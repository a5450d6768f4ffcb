#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <mutex>

namespace eng {

namespace {

// SDL_image keeps loaders it initialises on first use; starting them once up front keeps the worker thread
// from racing the game-loop thread into that lazy set-up.
void initCodecsOnce() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP); });
}

std::optional<Image> fromSurface(SDL_Surface* loaded, std::string& error) {
    if (loaded == nullptr) {
        error = IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        error = SDL_GetError();
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&image.pixels[static_cast<std::size_t>(y) * image.width],
                    src + static_cast<std::ptrdiff_t>(y) * rgba->pitch, static_cast<std::size_t>(image.width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace

std::optional<Image> decodeImageFile(const std::string& path, std::string& error) {
    initCodecsOnce();
    return fromSurface(IMG_Load(path.c_str()), error);
}

std::optional<Image> decodeImageBytes(const void* data, std::size_t size, std::string& error) {
    initCodecsOnce();
    SDL_RWops* ops = SDL_RWFromConstMem(data, static_cast<int>(size));
    return fromSurface(IMG_Load_RW(ops, 1), error);
}

bool writePng(const Image& image, const std::string& path, std::string& error) {
    initCodecsOnce();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        error = SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) error = IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

void releaseDecoderThreadState() {
    SDL_TLSCleanup();
}

}  // namespace eng
