#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <vector>

namespace eng {

namespace {

// SDL_image keeps loaders it initialises on first use; starting them once up front keeps the worker thread
// from racing the game-loop thread into that lazy set-up.
void initCodecsOnce() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP); });
}

// The largest image file read: a page of the largest side stored without compression fits.
constexpr std::streamoff MAX_FILE_BYTES = std::streamoff{256} << 20;

std::uint32_t bigEndian(const std::uint8_t* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

std::uint32_t littleEndian(const std::uint8_t* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// A JPEG's size sits in its start-of-frame segment, after any number of other segments.
std::optional<ImageSize> jpegSize(const std::uint8_t* p, std::size_t size) {
    std::size_t at = 2;
    while (at + 9 <= size) {
        if (p[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = p[at + 1];
        if (marker == 0xFF) {
            ++at;  // fill byte
            continue;
        }
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) return ImageSize{bigEndian(p + at + 7, 2), bigEndian(p + at + 5, 2), ImageSize::Format::JPEG};
        at += 2 + bigEndian(p + at + 2, 2);
    }
    return std::nullopt;
}

std::optional<ImageSize> webpSize(const std::uint8_t* p, std::size_t size) {
    if (size < 30) return std::nullopt;
    if (std::memcmp(p + 12, "VP8 ", 4) == 0)
        return ImageSize{littleEndian(p + 26, 2) & 0x3FFF, littleEndian(p + 28, 2) & 0x3FFF, ImageSize::Format::WEBP};
    if (std::memcmp(p + 12, "VP8L", 4) == 0) {
        const std::uint32_t bits = littleEndian(p + 21, 4);
        return ImageSize{(bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1, ImageSize::Format::WEBP};
    }
    if (std::memcmp(p + 12, "VP8X", 4) == 0)
        return ImageSize{littleEndian(p + 24, 3) + 1, littleEndian(p + 27, 3) + 1, ImageSize::Format::WEBP};
    return std::nullopt;
}

// Refuses what the decoder would choke on before it allocates for it.
std::optional<ImageSize> checkDeclaredSize(const void* data, std::size_t size, std::string& error) {
    const std::optional<ImageSize> declared = declaredImageSize(data, size);
    if (!declared) {
        error = "not a PNG, JPEG or WebP image, or its header is cut short";
        return std::nullopt;
    }
    if (declared->width == 0 || declared->height == 0 || declared->width > MAX_IMAGE_SIDE ||
        declared->height > MAX_IMAGE_SIDE) {
        error = "declares " + std::to_string(declared->width) + " x " + std::to_string(declared->height) +
                " pixels; at most " + std::to_string(MAX_IMAGE_SIDE) + " x " + std::to_string(MAX_IMAGE_SIDE) +
                " are read";
        return std::nullopt;
    }
    return declared;
}

// Only the decoder of the checked header: left to guess, the library takes any file holding "<svg" near its start
// for a drawing (it tries drawings before WebP) and renders it at whatever size the drawing asks.
SDL_Surface* decodeAs(ImageSize::Format format, SDL_RWops* ops) {
    switch (format) {
        case ImageSize::Format::PNG:
            return IMG_LoadPNG_RW(ops);
        case ImageSize::Format::JPEG:
            return IMG_LoadJPG_RW(ops);
        case ImageSize::Format::WEBP:
            return IMG_LoadWEBP_RW(ops);
    }
    return nullptr;
}

std::optional<Image> fromSurface(SDL_Surface* loaded, std::string& error) {
    if (loaded != nullptr && (SDL_ISPIXELFORMAT_INDEXED(loaded->format->format) || SDL_HasColorKey(loaded))) {
        // A palette or a transparent colour takes a whole converted surface; other pixels convert in place.
        SDL_Surface* direct = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        loaded = direct;
    }
    if (loaded == nullptr) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // Converted straight into the picture's own pixels, so a decode holds two copies of it at most, not three.
    Image image(loaded->w, loaded->h);
    SDL_LockSurface(loaded);
    const int failed = SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                                         SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
    SDL_UnlockSurface(loaded);
    SDL_FreeSurface(loaded);
    if (failed != 0) {
        error = SDL_GetError();
        return std::nullopt;
    }
    return image;
}

}  // namespace

std::optional<ImageSize> declaredImageSize(const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    static constexpr std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size >= 24 && std::memcmp(p, png, sizeof png) == 0 && std::memcmp(p + 12, "IHDR", 4) == 0)
        return ImageSize{bigEndian(p + 16, 4), bigEndian(p + 20, 4), ImageSize::Format::PNG};
    if (size >= 4 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF) return jpegSize(p, size);
    if (size >= 16 && std::memcmp(p, "RIFF", 4) == 0 && std::memcmp(p + 8, "WEBP", 4) == 0) return webpSize(p, size);
    return std::nullopt;
}

std::optional<Image> decodeImageFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot open the file";
        return std::nullopt;
    }
    if (in.tellg() > MAX_FILE_BYTES) {
        error = "the file is larger than 256 MB";
        return std::nullopt;
    }
    in.seekg(0);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodeImageBytes(bytes.data(), bytes.size(), error);
}

std::optional<Image> decodeImageBytes(const void* data, std::size_t size, std::string& error) {
    if (size > static_cast<std::size_t>(MAX_FILE_BYTES)) {
        error = "the file is larger than 256 MB";
        return std::nullopt;
    }
    const std::optional<ImageSize> declared = checkDeclaredSize(data, size, error);
    if (!declared) return std::nullopt;
    initCodecsOnce();
    SDL_RWops* ops = SDL_RWFromConstMem(data, static_cast<int>(size));
    SDL_Surface* loaded = decodeAs(declared->format, ops);
    SDL_RWclose(ops);
    return fromSurface(loaded, error);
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
