// An AngelCode bitmap font (the text ".fnt" format): glyph rectangles on one page texture, advances and
// kerning. Loaded once per file and shared by every label that uses it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/types.h"

namespace eng {

class Texture;

class BmFont {
public:
    struct Glyph {
        Rect rect;  // in page pixels from the top-left
        float xOffset = 0.0f;
        float yOffset = 0.0f;  // from the line's top down to the glyph's top
        float xAdvance = 0.0f;
    };

    // Cached by path; nothing, with a printed message, when the file or its page cannot be read.
    static std::shared_ptr<const BmFont> load(const std::string& fntFile);
    static std::shared_ptr<const BmFont> parse(const std::string& text, const std::string& path);

    const Glyph* glyph(char32_t code) const;
    float kerning(char32_t first, char32_t second) const;
    float getLineHeight() const { return _lineHeight; }
    const std::shared_ptr<Texture>& getTexture() const { return _texture; }

private:
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<std::uint64_t, float> _kerning;
    float _lineHeight = 0.0f;
    std::shared_ptr<Texture> _texture;
};

// The code points of UTF-8 text; malformed bytes are taken one at a time.
std::u32string decodeUtf8(const std::string& text);

}  // namespace eng
