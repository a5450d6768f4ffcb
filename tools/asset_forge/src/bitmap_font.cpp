/*
 * Draws characters in a gradient fill with an outline, either spread evenly over one canvas or as
 * a bitmap font made of a page picture and a text description. For the font, each character gets a
 * picture of its own, the packer places these on one page, and the description is written from the
 * places it returns. The code point, written as decimal text, is the frame name that ties a packed
 * place back to its character and advance.
 */
#include "bitmap_font.h"

#include <fstream>
#include <map>
#include <stdexcept>

#include "image_writer.h"
#include "painter.h"
#include "sheet_packer.h"

namespace forge {

namespace {

using nlohmann::json;

struct GlyphStyle {
    double size;
    Rgba top, bottom, outline;
    double outlineWidth;

    // Without ow the outline is a tenth of the size, so 4.8 at size 48. A given fill needs two
    // colours, since at() throws on a shorter list.
    static GlyphStyle of(const json& p, double size) {
        const auto& fill = p.contains("fill") ? p["fill"] : json::array({"#ffffff", "#ffe080"});
        return {size, Rgba::parse(fill.at(0).get<std::string>()), Rgba::parse(fill.at(1).get<std::string>()),
                colourOf(p, "outline", "#5a2d0c"), p.value("ow", size * 0.1)};
    }
};

// Splits UTF-8 text into its characters with their code points.
std::vector<std::pair<std::string, uint32_t>> characters(const std::string& text) {
    std::vector<std::pair<std::string, uint32_t>> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte alone gives the length, so the text must be whole UTF-8. For the bytes C3
        // A9, n is 2, the mask 0xff >> 3 keeps 3 of C3, and (3 << 6) | 0x29 gives E9.
        const size_t n = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
        uint32_t code = n == 1 ? c : c & (0xff >> (n + 1));
        for (size_t k = 1; k < n; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        out.emplace_back(text.substr(i, n), code);
        i += n;
    }
    return out;
}

}  // namespace

void paintDigits(Canvas& c, const json& p, const Frame&) {
    const auto chars = characters(p.value("chars", "0123456789"));
    const double cell = double(c.width()) / chars.size();
    const GlyphStyle style = GlyphStyle::of(p, c.height() * 0.82);
    for (size_t i = 0; i < chars.size(); ++i) {
        c.textGradient(chars[i].first, cell * (i + 0.5), c.height() / 2.0, style.size, style.top, style.bottom,
                       style.outline, style.outlineWidth);
    }
}

void writeBitmapFont(const json& spec, const EmojiLibrary& emoji, const std::filesystem::path& dir) {
    const std::string name = spec.at("name").get<std::string>();
    const std::string pageName = spec.at("page").get<std::string>();
    const double size = spec.value("size", 48.0);
    const GlyphStyle style = GlyphStyle::of(spec, size);
    // The padding leaves room for the outline and two spare pixels: at size 48 with the default
    // outline, pad is 5 + 2 = 7 and cellH is 58 + 14 = 72.
    const int pad = static_cast<int>(std::ceil(style.outlineWidth)) + 2;
    const int cellH = static_cast<int>(std::ceil(size * 1.2)) + 2 * pad;

    struct Glyph {
        uint32_t code;
        int advance;
        Surface picture;
    };
    std::vector<Glyph> glyphs;
    for (const auto& [text, code] : characters(spec.at("chars").get<std::string>())) {
        Canvas probe(1, 1, emoji);
        const double advance = probe.textAdvance(text, size);
        const int w = static_cast<int>(std::ceil(advance)) + 2 * pad;
        Canvas glyph(w, cellH, emoji);
        glyph.textGradient(text, w / 2.0, cellH / 2.0, size, style.top, style.bottom, style.outline,
                           style.outlineWidth);
        glyphs.push_back({code, static_cast<int>(std::lround(advance + style.outlineWidth)), glyph.release()});
    }
    std::vector<PackInput> inputs;
    for (const auto& g : glyphs) inputs.push_back({std::to_string(g.code), g.picture.get()});
    const PackedPage page = packPictures(inputs, 2048);
    writeImage(page.page.get(), dir / pageName);

    // The map holds pointers into page.frames, so page must stay unchanged until the text is
    // written. A character repeated in chars ends up as one entry, and the count line follows this
    // map.
    std::map<uint32_t, const PackedFrame*> byCode;
    for (const auto& f : page.frames) byCode[static_cast<uint32_t>(std::stoul(f.name))] = &f;
    std::map<uint32_t, int> advances;
    for (const auto& g : glyphs) advances[g.code] = g.advance;

    std::ofstream out(dir / name, std::ios::binary);
    const std::string face = std::filesystem::path(name).stem().string();
    out << "info face=\"" << face << "\" size=" << static_cast<int>(size)
        << " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=2,2\n"
        << "common lineHeight=" << cellH << " base=" << static_cast<int>(cellH / 2 + size * 0.4)
        << " scaleW=" << cairo_image_surface_get_width(page.page.get())
        << " scaleH=" << cairo_image_surface_get_height(page.page.get()) << " pages=1 packed=0\n"
        << "page id=0 file=\"" << pageName << "\"\n"
        << "chars count=" << byCode.size() << "\n";
    for (const auto& [code, f] : byCode) {
        // The negative xoffset moves the picture left by its padding, so the bare glyph starts at
        // the pen position.
        out << "char id=" << code << " x=" << f->x << " y=" << f->y << " width=" << f->w << " height=" << f->h
            << " xoffset=" << -pad << " yoffset=0 xadvance=" << advances[code] << " page=0 chnl=15\n";
    }
    out << "kernings count=0\n";
    // The stream keeps its error state, so this also catches a file that could not be opened.
    if (!out) throw std::runtime_error("cannot write " + (dir / name).string());
}

}  // namespace forge
