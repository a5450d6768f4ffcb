// Shared helpers of the drawing tests: small textures made in code, one software frame of a node, pixel reads.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/software_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/support/test_font.h"

namespace eng {

inline void PrintTo(const Color4B& c, std::ostream* os) {
    *os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

}  // namespace eng

namespace eng::test {

inline constexpr Color4B kBlack{0, 0, 0, 255};
inline constexpr Color4B kRed{255, 0, 0, 255};
inline constexpr Color4B kGreen{0, 255, 0, 255};
inline constexpr Color4B kBlue{0, 0, 255, 255};
inline constexpr Color4B kWhite{255, 255, 255, 255};

inline std::string fixture(const std::string& name) {
    return std::string(FZ_TEST_FIXTURES) + "/render/" + name;
}

inline std::uint32_t pack(const Color4B& c) {
    return packRgba(c.r, c.g, c.b, c.a);
}

// Pixels row by row from the top.
inline std::shared_ptr<Texture> textureOf(int width, int height, const std::vector<Color4B>& pixels) {
    Image image(width, height);
    for (std::size_t i = 0; i < pixels.size() && i < image.pixels.size(); ++i) image.pixels[i] = pack(pixels[i]);
    return std::make_shared<Texture>(std::move(image), "test");
}

inline std::shared_ptr<Texture> solidTexture(int width, int height, const Color4B& color) {
    return textureOf(width, height, std::vector<Color4B>(static_cast<std::size_t>(width) * height, color));
}

// One frame of the node drawn on its own, world units as pixels.
inline Image drawFrame(Node& node, int width, int height, const Color4B& clear = kBlack) {
    SoftwareRenderer renderer(width, height);
    renderer.beginFrame(clear);
    node.visit(renderer, AffineTransform::identity());
    renderer.endFrame();
    return renderer.getFrame();
}

// x from the left, y from the top, as in the picture file.
inline Color4B pixel(const Image& image, int x, int y) {
    const std::uint32_t p = image.pixels[static_cast<std::size_t>(y) * image.width + x];
    return {channel(p, 0), channel(p, 1), channel(p, 2), channel(p, 3)};
}

inline bool near(const Color4B& a, const Color4B& b, int tolerance) {
    auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

}  // namespace eng::test
