/*
 * Reads a text font description line by line into glyph and kerning tables, then loads the page
 * picture the glyphs are cut from. load resolves the path and keeps successful results; parse does
 * the reading and checks the glyphs against the page. Afterwards the font is shared as const, and
 * glyph and kerning are plain table lookups. decodeUtf8 turns text into the code points those
 * lookups take.
 */
#include "engine/render/bm_font.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/texture_cache.h"
#include "engine/render/resource_path.h"
#include "engine/render/texture.h"

namespace eng {

namespace {

// The key=value pairs of one line; quoted values lose their quotes.
std::map<std::string, std::string> fieldsOf(const std::string& line) {
    std::map<std::string, std::string> fields;
    // The tag before the first space is skipped. For "char id=65 x=2" the scan starts after "char"
    // and yields id = 65 and x = 2; a line with no space yields nothing.
    std::size_t i = line.find(' ');
    while (i != std::string::npos && i < line.size()) {
        const std::size_t keyStart = line.find_first_not_of(' ', i);
        if (keyStart == std::string::npos) break;
        const std::size_t eq = line.find('=', keyStart);
        if (eq == std::string::npos) break;
        std::size_t valueEnd;
        std::string value;
        // A quoted value may hold spaces, so it ends at the next quote rather than at a space.
        // Without a closing quote it takes the rest of the line and ends the scan.
        if (eq + 1 < line.size() && line[eq + 1] == '"') {
            valueEnd = line.find('"', eq + 2);
            value = line.substr(eq + 2, valueEnd == std::string::npos ? std::string::npos : valueEnd - eq - 2);
            if (valueEnd != std::string::npos) ++valueEnd;
        } else {
            valueEnd = line.find(' ', eq + 1);
            value = line.substr(eq + 1, valueEnd == std::string::npos ? std::string::npos : valueEnd - eq - 1);
        }
        fields[line.substr(keyStart, eq - keyStart)] = value;
        i = valueEnd;
    }
    return fields;
}

// A missing field and one that does not start with a number both read as 0.
float numberOf(const std::map<std::string, std::string>& fields, const std::string& key) {
    const auto found = fields.find(key);
    return found != fields.end() ? std::strtof(found->second.c_str(), nullptr) : 0.0f;
}

// A code point field; nothing for a number that is no code point (a broken file may hold anything).
std::optional<char32_t> codeOf(const std::map<std::string, std::string>& fields, const std::string& key) {
    // Written as a negated range so that NaN, which strtof accepts, is refused as well. The range
    // check must come before the cast, as converting an out-of-range float to an integer is
    // undefined.
    const float n = numberOf(fields, key);
    if (!(n >= 0.0f && n <= 0x10FFFF)) return std::nullopt;
    return static_cast<char32_t>(n);
}

// The first code fills the upper 32 bits, so the order of a pair matters: 65 then 86 is a
// different key from 86 then 65.
std::uint64_t pairKey(char32_t first, char32_t second) {
    return (static_cast<std::uint64_t>(first) << 32) | second;
}

}  // namespace

std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits tell how many bytes follow; -1 marks a byte that cannot start a
        // sequence.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        // A stray byte, or a lead whose sequence would run past the end of the text, becomes a
        // code of its own value and the scan moves on by one byte.
        if (extra < 0 || (extra > 0 && i + extra >= text.size())) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits, and each following byte adds six more. For C3
        // A9, C3 & 1F is 3, and (3 << 6) | 29 hex gives E9, the letter é.
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(code);
        i += extra + 1;
    }
    return out;
}

std::shared_ptr<const BmFont> BmFont::load(const std::string& fntFile) {
    static std::map<std::string, std::shared_ptr<const BmFont>> loaded;
    const std::string path = resolveResourcePath(fntFile);
    if (auto found = loaded.find(path); !path.empty() && found != loaded.end()) return found->second;
    std::ifstream in(path);
    if (path.empty() || !in) {
        std::fprintf(stderr, "label: cannot read the bitmap font %s\n", fntFile.c_str());
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto font = parse(text.str(), path);
    // Only successes are kept, so a failed font is tried again at the next call. The table's own
    // reference keeps a loaded font alive after its last label.
    if (font) loaded[path] = font;
    return font;
}

std::shared_ptr<const BmFont> BmFont::parse(const std::string& text, const std::string& path) {
    auto font = std::make_shared<BmFont>();
    std::istringstream lines(text);
    std::string line, pageFile;
    while (std::getline(lines, line)) {
        // getline leaves the carriage return of a CRLF file, which would otherwise become part of
        // the line's last value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string tag = line.substr(0, line.find(' '));
        const auto fields = fieldsOf(line);
        if (tag == "common") {
            font->_lineHeight = numberOf(fields, "lineHeight");
        } else if (tag == "page" && pageFile.empty()) {
            pageFile = fields.contains("file") ? fields.at("file") : std::string{};
        } else if (tag == "char") {
            Glyph glyph{Rect(numberOf(fields, "x"), numberOf(fields, "y"), numberOf(fields, "width"),
                             numberOf(fields, "height")),
                        numberOf(fields, "xoffset"), numberOf(fields, "yoffset"), numberOf(fields, "xadvance")};
            if (const auto code = codeOf(fields, "id")) font->_glyphs[*code] = glyph;
        } else if (tag == "kerning") {
            const auto first = codeOf(fields, "first"), second = codeOf(fields, "second");
            if (first && second) font->_kerning[pairKey(*first, *second)] = numberOf(fields, "amount");
        }
    }
    if (pageFile.empty() || font->_glyphs.empty()) {
        std::fprintf(stderr, "label: %s is not a bitmap font (no page or no glyphs)\n", path.c_str());
        return nullptr;
    }
    // The page is looked for next to the font file first; failing that, its bare name goes to the
    // texture cache.
    const std::string pagePath = resolveBeside(path, pageFile);
    font->_texture = TextureCache::getInstance().addImage(pagePath.empty() ? pageFile : pagePath);
    if (!font->_texture) {
        std::fprintf(stderr, "label: the page %s of %s is missing\n", pageFile.c_str(), path.c_str());
        return nullptr;
    }
    // Glyphs can be checked only now that the page's size is known. On a page 256 wide, a glyph at
    // x 250 with width 10 reaches 260 and is dropped; the rest of the font stays usable.
    const Rect page(Vec2{}, font->_texture->getContentSize());
    std::erase_if(font->_glyphs, [&](const auto& entry) {
        const Rect& r = entry.second.rect;
        const bool inside = r.origin.x >= 0 && r.origin.y >= 0 && r.size.width >= 0 && r.size.height >= 0 &&
                            r.origin.x + r.size.width <= page.size.width &&
                            r.origin.y + r.size.height <= page.size.height;
        if (!inside)
            std::fprintf(stderr, "label: %s: glyph %u lies outside its page\n", path.c_str(),
                         static_cast<unsigned>(entry.first));
        return !inside;
    });
    return font;
}

// The pointer leads into the font's own table, so the caller must keep the font alive while using
// it; null means the font has no such glyph.
const BmFont::Glyph* BmFont::glyph(char32_t code) const {
    const auto found = _glyphs.find(code);
    return found != _glyphs.end() ? &found->second : nullptr;
}

float BmFont::kerning(char32_t first, char32_t second) const {
    const auto found = _kerning.find(pairKey(first, second));
    return found != _kerning.end() ? found->second : 0.0f;
}

}  // namespace eng
