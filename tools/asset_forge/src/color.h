// Colours as the manifest writes them ("#rrggbb" or "#rrggbbaa"), with the small shading helpers the painters share.
#pragma once

#include <string_view>

namespace forge {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;

    static Rgba parse(std::string_view text);
    Rgba mixed(const Rgba& other, double t) const;
    Rgba lighter(double amount) const { return mixed({1, 1, 1, a}, amount); }
    Rgba darker(double amount) const { return mixed({0, 0, 0, a}, amount); }
    Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

}  // namespace forge
