// A decoded picture in memory: straight-alpha RGBA, 8 bits a channel, rows from the top. What the texture
// cache decodes on its worker thread and what screenshots are written from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct Image {
    int width = 0;
    int height = 0;
    // One pixel a word, bytes R, G, B, A in memory order.
    std::vector<std::uint32_t> pixels;

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0u) {}
    bool empty() const { return width <= 0 || height <= 0; }
};

/* PIXELS */
constexpr std::uint32_t packRgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
           (static_cast<std::uint32_t>(b) << 16) | (static_cast<std::uint32_t>(a) << 24);
}
constexpr std::uint8_t channel(std::uint32_t pixel, int index) {
    return static_cast<std::uint8_t>(pixel >> (8 * index));
}

/* FILES */
// The largest side read: far above any picture of the game, and a decoded page of it is 256 MB already.
constexpr std::uint32_t MAX_IMAGE_SIDE = 8192;

struct ImageSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    enum class Format { PNG, JPEG, WEBP };
    // Only this format's decoder reads the file.
    Format format = Format::PNG;
};

// The size a PNG, JPEG or WebP file's header declares, read without decoding; nothing for another or cut file.
std::optional<ImageSize> declaredImageSize(const void* data, std::size_t size);

// Decodes a PNG, JPEG or WebP file. On failure gives nothing and sets `error` to a readable reason; a file that
// declares more than MAX_IMAGE_SIDE pixels a side is refused before decoding.
std::optional<Image> decodeImageFile(const std::string& path, std::string& error);
// Decodes an image held in memory (the bytes of a whole file).
std::optional<Image> decodeImageBytes(const void* data, std::size_t size, std::string& error);
bool writePng(const Image& image, const std::string& path, std::string& error);
// A thread of ours that decoded calls this before it ends: SDL keeps each thread's last error and frees it by
// itself only on threads it started.
void releaseDecoderThreadState();

}  // namespace eng
