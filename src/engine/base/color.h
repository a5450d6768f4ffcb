// Colours: 8-bit RGB for node tints, 8-bit RGBA for fills, float RGBA for blending maths.
#pragma once

#include <cstdint>

namespace eng {

// The defaults make opaque white here and in the two RGBA types below.
struct Color3B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(std::uint8_t pr, std::uint8_t pg, std::uint8_t pb) : r(pr), g(pg), b(pb) {}
    constexpr bool operator==(const Color3B&) const = default;

    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
    static constexpr Color3B red() { return {255, 0, 0}; }
};

struct Color4B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t pr, std::uint8_t pg, std::uint8_t pb, std::uint8_t pa)
        : r(pr), g(pg), b(pb), a(pa) {}
    // The colour channels are copied unchanged: alpha is stored beside them, not multiplied into
    // them.
    constexpr Color4B(const Color3B& c, std::uint8_t pa) : r(c.r), g(c.g), b(c.b), a(pa) {}
    constexpr bool operator==(const Color4B&) const = default;
};

struct Color4F {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color4F() = default;
    constexpr Color4F(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}
    // Dividing by 255 maps a byte onto 0..1, so 0 gives 0.0, 51 gives 0.2 and 255 gives exactly
    // 1.0. Being explicit, it keeps a byte colour from turning into floats unnoticed.
    constexpr explicit Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    // Channels are compared exactly, with no tolerance for rounding.
    constexpr bool operator==(const Color4F&) const = default;
};

}  // namespace eng
