/*
 * Reads hex colour text into channels from 0 to 1 and blends two colours channel by channel.
 */
#include "color.h"

#include <stdexcept>
#include <string>

namespace forge {

namespace {

double channel(std::string_view text, size_t at) {
    // The two hex digits "80" give 128 / 255, about 0.5.
    return std::stoi(std::string(text.substr(at, 2)), nullptr, 16) / 255.0;
}

}  // namespace

Rgba Rgba::parse(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) throw std::runtime_error("bad colour '" + std::string(text) + "'");
    if (text[0] != '#') throw std::runtime_error("colour '" + std::string(text) + "' must start with #");
    Rgba c{channel(text, 1), channel(text, 3), channel(text, 5), 1};
    if (text.size() == 9) c.a = channel(text, 7);
    return c;
}

Rgba Rgba::mixed(const Rgba& other, double t) const {
    // At t 0 the colour stays as it is, at 1 it becomes other; t is not clamped.
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
}

}  // namespace forge
