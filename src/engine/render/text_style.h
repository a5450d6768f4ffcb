// How a label lays out and colours its text.
#pragma once

#include <string>

#include "engine/base/types.h"

namespace eng {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct TextStyle {
    // A TrueType file; an unknown name falls back to the system's CJK font.
    std::string fontFile;
    float fontSize = 24.0f;
    Color4B color{255, 255, 255, 255};
    Color4B outlineColor{0, 0, 0, 255};
    // 0 for no outline; the outline widens every glyph by this on each side.
    int outlineWidth = 0;
    // The box the text is laid out in; a width of 0 means no wrapping, a height of 0 fits the text.
    Size dimensions;
    TextHAlignment hAlignment = TextHAlignment::LEFT;
    TextVAlignment vAlignment = TextVAlignment::TOP;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace eng
