/*
 * Turns a string and a style into a picture in one pass: find the font, break the text into lines,
 * size the picture, then blend each line into it. An outlined label uses two cached fonts, one
 * plain and one with the outline set, and the plain one does all the measuring. Outline widths are
 * therefore added by hand wherever a line's width or position is worked out. The cache and the
 * fallback list are shared by the whole process and have no lock.
 */
#include "engine/render/ttf_text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <tuple>

#include "engine/render/resource_path.h"

namespace eng {

namespace {

std::vector<std::string>& defaultFontFiles() {
    static std::vector<std::string> files;
    return files;
}

// Open fonts by file, size and outline; closed when the process ends.
class FontCache {
public:
    static FontCache& instance() {
        static FontCache cache;
        return cache;
    }
    // Fonts are closed before the library shuts down, since closing one needs it still running.
    ~FontCache() {
        for (auto& [key, font] : _fonts) TTF_CloseFont(font);
        if (_ready) TTF_Quit();
    }

    // The outline is part of the key because it is set on the font object itself, so one object
    // cannot serve two widths. The cache keeps ownership of what it returns. A failed opening is
    // not stored, so the next call tries again.
    TTF_Font* get(const std::string& path, int size, int outline) {
        if (!_ready) return nullptr;
        const auto key = std::make_tuple(path, size, outline);
        if (auto found = _fonts.find(key); found != _fonts.end()) return found->second;
        TTF_Font* font = TTF_OpenFont(path.c_str(), size);
        if (font == nullptr) return nullptr;
        TTF_SetFontOutline(font, outline);
        _fonts.emplace(key, font);
        return font;
    }

private:
    FontCache() : _ready(TTF_Init() == 0) {
        if (!_ready) std::fprintf(stderr, "label: the font library does not start: %s\n", TTF_GetError());
    }
    bool _ready;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> _fonts;
};

std::string fontPathFor(const std::string& fontFile) {
    std::string path = resolveResourcePath(fontFile);
    return path.empty() ? defaultFontPath() : path;
}

// Length of a character judged by its first byte: 0xE4 >> 4 is 0xE, so 3. A stray continuation
// byte counts as 1, which keeps the caller's scan moving.
std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

int widthOf(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Greedy breaking: at the last blank that fits for words, else before the character that does not fit.
void breakParagraph(TTF_Font* font, const std::string& paragraph, int maxWidth, std::vector<std::string>& lines) {
    std::string line;
    std::size_t lastBlank = std::string::npos;
    for (std::size_t i = 0; i < paragraph.size();) {
        // Capped at the bytes left, so a sequence cut short at the end cannot carry the index past
        // the paragraph.
        const std::size_t len = std::min(utf8Length(static_cast<unsigned char>(paragraph[i])), paragraph.size() - i);
        const std::string next = paragraph.substr(i, len);
        // A character wider than the box is still accepted on an empty line, so it does not push a
        // blank line ahead of itself.
        if (!line.empty() && widthOf(font, line + next) > maxWidth) {
            // A blank that does not fit becomes the break itself and is dropped.
            if (next == " ") {
                lines.push_back(line);
                line.clear();
                lastBlank = std::string::npos;
                i += len;
                continue;
            }
            // With room for four characters, "ab cd" overflows at "d" while the line is "ab c":
            // "ab" is pushed and "c" starts the next line. A multi-byte character breaks right
            // before itself even when an earlier blank exists.
            if (lastBlank != std::string::npos && len == 1) {
                lines.push_back(line.substr(0, lastBlank));
                line = line.substr(lastBlank + 1);
            } else {
                lines.push_back(line);
                line.clear();
            }
            // The old position pointed into the line just pushed, and what was carried over holds
            // no blank.
            lastBlank = std::string::npos;
        }
        if (next == " ") lastBlank = line.size();
        line += next;
        i += len;
    }
    lines.push_back(line);
}

// An empty text or paragraph still yields one empty line, so "a\n\nb" gives three and keeps its
// gap.
std::vector<std::string> breakLines(TTF_Font* font, const std::string& text, int maxWidth) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        const std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (maxWidth > 0) {
            breakParagraph(font, paragraph, maxWidth, lines);
        } else {
            lines.push_back(paragraph);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// Draws one line's glyphs in a colour onto the picture, blending over what is there.
void blitLine(Image& target, TTF_Font* font, const std::string& line, const Color4B& color, int left, int top) {
    if (line.empty()) return;
    // Rendered opaque; the colour's own alpha is multiplied in per pixel below.
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{color.r, color.g, color.b, 255});
    if (glyphs == nullptr) return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (rgba == nullptr) return;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= target.height) continue;
        // Rows are stepped by pitch, in bytes, because a surface may pad them.
        const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= target.width) continue;
            const int sa = channel(src[x], 3) * color.a / 255;
            if (sa == 0) continue;
            std::uint32_t& d = target.pixels[static_cast<std::size_t>(ty) * target.width + tx];
            const int da = channel(d, 3);
            // Source-over with colours not premultiplied, hence the division by the resulting
            // alpha. Over a clear pixel, a source alpha of 128 gives 128 and the source colour
            // unchanged.
            const int outA = sa + da * (255 - sa) / 255;
            auto mix = [&](int c) {
                return static_cast<std::uint8_t>((channel(src[x], c) * sa + channel(d, c) * da * (255 - sa) / 255) /
                                                 std::max(outA, 1));
            };
            d = packRgba(mix(0), mix(1), mix(2), static_cast<std::uint8_t>(outA));
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

}  // namespace

void setDefaultFontFiles(std::vector<std::string> files) {
    defaultFontFiles() = std::move(files);
}

std::string defaultFontPath() {
    for (const std::string& file : defaultFontFiles()) {
        if (std::string found = resolveResourcePath(file); !found.empty()) {
            return found;
        }
    }
    return {};
}

std::optional<RenderedText> renderTtfText(const std::string& text, const TextStyle& style) {
    const int size = std::max(1, static_cast<int>(std::lround(style.fontSize)));
    const int outline = std::max(0, style.outlineWidth);
    const std::string path = fontPathFor(style.fontFile);
    TTF_Font* font = FontCache::instance().get(path, size, 0);
    TTF_Font* outlined = outline > 0 ? FontCache::instance().get(path, size, outline) : nullptr;
    if (font == nullptr || (outline > 0 && outlined == nullptr)) {
        std::fprintf(stderr, "label: cannot open the font %s: %s\n", path.c_str(), TTF_GetError());
        return std::nullopt;
    }
    RenderedText result;
    const int boxWidth = static_cast<int>(std::lround(style.dimensions.width));
    // The outline takes room on both sides: a box of 100 with an outline of 2 wraps at 96. The
    // floor of 1 matters because 0 would turn wrapping off.
    result.lines = breakLines(font, text, boxWidth > 0 ? std::max(1, boxWidth - 2 * outline) : 0);

    const int lineSkip = TTF_FontLineSkip(font);
    int textWidth = 0;
    for (const std::string& line : result.lines) textWidth = std::max(textWidth, widthOf(font, line));
    const int textHeight = lineSkip * static_cast<int>(result.lines.size());
    const int width = boxWidth > 0 ? boxWidth : textWidth + 2 * outline;
    const int boxHeight = static_cast<int>(std::lround(style.dimensions.height));
    const int height = boxHeight > 0 ? boxHeight : textHeight + 2 * outline;
    result.image = Image(std::max(width, 1), std::max(height, 1));

    int top = 0;
    // For a height of 100, text of 40 and an outline of 2, top is 28 and the glyphs start at 30.
    // Text taller than the box makes top negative, and blitLine skips the rows outside.
    if (style.vAlignment == TextVAlignment::CENTER) top = (height - textHeight - 2 * outline) / 2;
    if (style.vAlignment == TextVAlignment::BOTTOM) top = height - textHeight - 2 * outline;
    for (const std::string& line : result.lines) {
        const int lineWidth = widthOf(font, line) + 2 * outline;
        int left = 0;
        if (style.hAlignment == TextHAlignment::CENTER) left = (width - lineWidth) / 2;
        if (style.hAlignment == TextHAlignment::RIGHT) left = width - lineWidth;
        // The outline goes first so the fill covers its middle. Its glyphs are larger by the
        // outline on each side, so the fill is shifted by that much to sit centred.
        if (outlined != nullptr) blitLine(result.image, outlined, line, style.outlineColor, left, top);
        blitLine(result.image, font, line, style.color, left + outline, top + outline);
        top += lineSkip;
    }
    return result;
}

}  // namespace eng
