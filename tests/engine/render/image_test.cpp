// The image reader's size guard: the declared size of each format is read before decoding, and a picture that
// declares more than the game ever draws is refused without the decoder allocating for it. Every stored pixel
// format reads as straight RGBA.
#include "engine/render/image.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> fileBytes(const std::string& name) {
    std::ifstream in(std::string(FZ_TEST_FIXTURES) + "/render/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The signature and header of a PNG declaring the given size, and no pixels.
std::vector<std::uint8_t> pngHeader(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (const std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(v >> shift));
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    bytes.resize(100, 0);
    return bytes;
}

TEST(ImageSizeGuard, ReadsTheDeclaredSizeOfEachFormat) {
    for (const char* name : {"red.png", "red.jpg", "red.webp", "sheet.png"}) {
        SCOPED_TRACE(name);
        const std::vector<std::uint8_t> bytes = fileBytes(name);
        const auto declared = eng::declaredImageSize(bytes.data(), bytes.size());
        std::string error;
        const auto decoded = eng::decodeImageBytes(bytes.data(), bytes.size(), error);
        ASSERT_TRUE(declared && decoded) << error;
        EXPECT_EQ(declared->width, static_cast<std::uint32_t>(decoded->width));
        EXPECT_EQ(declared->height, static_cast<std::uint32_t>(decoded->height));
    }
}

TEST(ImageSizeGuard, RefusesHugeAndUnreadableHeadersBeforeDecoding) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string error;
    };
    std::vector<std::uint8_t> cut = pngHeader(1, 1);
    cut.resize(20);
    const Case cases[] = {
        {pngHeader(65535, 65535), "declares 65535 x 65535 pixels; at most 8192 x 8192 are read"},
        {pngHeader(8193, 1), "declares 8193 x 1 pixels; at most 8192 x 8192 are read"},
        {pngHeader(0, 16), "declares 0 x 16 pixels; at most 8192 x 8192 are read"},
        {cut, "not a PNG, JPEG or WebP image, or its header is cut short"},
        {{0xFF, 0xD8, 0xFF, 0xE0, 0x00}, "not a PNG, JPEG or WebP image, or its header is cut short"},
        {{'B', 'M', 0, 0}, "not a PNG, JPEG or WebP image, or its header is cut short"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(eng::decodeImageBytes(c.bytes.data(), c.bytes.size(), error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(ImageSizeGuard, OnlyTheDecoderOfTheCheckedHeaderReadsTheFile) {
    // A WebP header whose size field reads "<svg": a guessing decoder hands the file to its drawing reader, which
    // tries drawings before WebP and renders them at any size they ask.
    const std::string bytes("RIFF<svgWEBPVP8L\x0f\0\0\0\x2f\x0f\xc0\x8e\0\x07\x10\xfd\x8d\xfe\x07\x22\xa2\xff\x01\0",
                            36);
    std::string error;
    EXPECT_FALSE(eng::decodeImageBytes(bytes.data(), bytes.size(), error));
    EXPECT_EQ(error.find("SVG"), std::string::npos) << error;
}

// Two pixels each, red then blue: a palette with a clear entry, a transparent colour, and grey without alpha.
TEST(ImageDecoding, EveryStoredFormatReadsAsStraightRgba) {
    struct Case {
        const char* file;
        std::array<std::uint32_t, 2> pixels;
    };
    const Case cases[] = {
        {"two_palette.png", {eng::packRgba(255, 0, 0, 255), eng::packRgba(0, 0, 255, 0)}},
        {"two_keyed.png", {eng::packRgba(255, 0, 0, 255), eng::packRgba(0, 0, 255, 0)}},
        {"two_grey.png", {eng::packRgba(255, 255, 255, 255), eng::packRgba(0, 0, 0, 255)}},
    };
    for (const Case& c : cases) {
        const auto bytes = fileBytes(c.file);
        std::string error;
        const auto image = eng::decodeImageBytes(bytes.data(), bytes.size(), error);
        ASSERT_TRUE(image) << c.file << ": " << error;
        ASSERT_EQ(image->width, 2) << c.file;
        ASSERT_EQ(image->height, 1) << c.file;
        // A transparent pixel's colour is not shown, so only its alpha is compared.
        EXPECT_EQ(image->pixels[0], c.pixels[0]) << c.file;
        EXPECT_EQ(eng::channel(image->pixels[1], 3), eng::channel(c.pixels[1], 3)) << c.file;
        if (eng::channel(c.pixels[1], 3) != 0) {
            EXPECT_EQ(image->pixels[1], c.pixels[1]) << c.file;
        }
    }
}

}  // namespace
