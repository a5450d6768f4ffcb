// Lays out and draws text with SDL2_ttf into a picture: line breaks at the box width (between words, or
// between any two characters of CJK text), alignment in the box, an outline drawn under the glyphs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/text_style.h"

namespace eng {

struct RenderedText {
    Image image;
    std::vector<std::string> lines;
};

// Nothing, with a printed message, when no font can be opened.
std::optional<RenderedText> renderTtfText(const std::string& text, const TextStyle& style);
// The fonts that labels without a font of their own fall back to, tried in order: resource names or absolute
// paths. The game names its own; there is none until it does.
void setDefaultFontFiles(std::vector<std::string> files);
// The first of those that exists, or "" when none does.
std::string defaultFontPath();

}  // namespace eng
