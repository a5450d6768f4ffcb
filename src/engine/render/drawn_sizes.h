// A developer's survey of how large each picture read from a file is ever drawn: for every draw, the design units
// one texel covers along the picture's width and its height (a node's scale and its parents' included), the
// largest kept per file. Pictures drawn below one unit a texel everywhere could be stored smaller.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <span>
#include <string>

#include "engine/render/renderer.h"

namespace eng {

class DrawnSizes {
public:
    struct Largest {
        float alongWidth = 0.0f;
        float alongHeight = 0.0f;
    };

    // Triangles in world (design) coordinates, as the renderer receives them.
    void record(const Texture& texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
    // By the picture's file path.
    const std::map<std::string, Largest>& largest() const { return _largest; }
    // One line a picture: its path, then the two largest scales.
    void write(std::ostream& out) const;

private:
    std::map<std::string, Largest> _largest;
};

}  // namespace eng
