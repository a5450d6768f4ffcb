/*
 * Lays text out into quads in the label's own space and draws them with a single texture. The
 * setters store a change and call relayout(), which clears the old quads and runs the layout for
 * the label's kind; that layout also sets the content size and line count. TrueType text becomes
 * one quad over a rendered picture, while the other kinds get a quad per glyph or cell cut from a
 * shared page. Drawing then just transforms and tints the stored quads.
 */
#include "engine/scene/label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/texture_cache.h"
#include "engine/render/bm_font.h"
#include "engine/render/texture.h"
#include "engine/render/ttf_text.h"

namespace eng {

std::shared_ptr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                            const Size& dimensions, TextHAlignment hAlignment,
                                            TextVAlignment vAlignment) {
    return createTtf(text, {fontFile, fontSize, {}, {}, 0, dimensions, hAlignment, vAlignment});
}

std::shared_ptr<Label> Label::createWithSystemFont(const std::string& text, const std::string&, float fontSize,
                                                   const Size& dimensions, TextHAlignment hAlignment,
                                                   TextVAlignment vAlignment) {
    return createTtf(text, {{}, fontSize, {}, {}, 0, dimensions, hAlignment, vAlignment});
}

std::shared_ptr<Label> Label::createTtf(const std::string& text, const TextStyle& style) {
    auto label = Node::create<Label>();
    label->setAnchorPoint({0.5f, 0.5f});
    label->_style = style;
    // The style has to be in place first, because setString renders the text at once.
    label->setString(text);
    return label;
}

std::shared_ptr<Label> Label::createWithBMFont(const std::string& fntFile, const std::string& text,
                                               TextHAlignment hAlignment) {
    auto label = Node::create<Label>();
    label->setAnchorPoint({0.5f, 0.5f});
    label->_kind = Kind::BMFONT;
    label->_bmFont = BmFont::load(fntFile);
    // Kind, font and alignment go in before setString, which picks its layout from them.
    label->_style.hAlignment = hAlignment;
    label->setString(text);
    return label;
}

std::shared_ptr<Label> Label::createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight,
                                                char32_t startChar) {
    auto label = Node::create<Label>();
    label->setAnchorPoint({0.5f, 0.5f});
    label->_kind = Kind::CHARMAP;
    label->_texture = TextureCache::getInstance().addImage(charMapFile);
    // Cells are at least one unit each way, so layoutCharMap can divide by the width.
    label->_cell = {static_cast<float>(std::max(itemWidth, 1)), static_cast<float>(std::max(itemHeight, 1))};
    label->_startChar = startChar;
    // The text is still empty here; this gives the label its cell height and a line count before
    // the first setString.
    label->relayout();
    return label;
}

/* TEXT AND STYLE */

void Label::setString(const std::string& text) {
    // A line count of 0 means nothing has been laid out yet, so a new label given empty text still
    // goes through relayout once.
    if (text == _text && _lineCount > 0) return;
    _text = text;
    relayout();
}

void Label::setTextColor(const Color4B& color) {
    if (color == _style.color) return;
    _style.color = color;
    relayout();
}

void Label::enableOutline(const Color4B& color, int width) {
    // Compares the clamped width, the form in which it is stored, so a negative width counts as 0.
    if (color == _style.outlineColor && std::max(0, width) == _style.outlineWidth) return;
    _style.outlineColor = color;
    _style.outlineWidth = std::max(0, width);
    relayout();
}

void Label::disableEffect() {
    if (_style.outlineWidth == 0) return;
    _style.outlineWidth = 0;
    relayout();
}

void Label::setFontSize(float size) {
    if (size == _style.fontSize) return;
    _style.fontSize = size;
    relayout();
}

void Label::setDimensions(float width, float height) {
    if (Size{width, height} == _style.dimensions) return;
    _style.dimensions = {std::max(0.0f, width), std::max(0.0f, height)};
    relayout();
}

void Label::setAlignment(TextHAlignment hAlignment) {
    setAlignment(hAlignment, _style.vAlignment);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (hAlignment == _style.hAlignment && vAlignment == _style.vAlignment) return;
    _style.hAlignment = hAlignment;
    _style.vAlignment = vAlignment;
    relayout();
}

/* LAYOUT */

void Label::relayout() {
    // Cleared before the layouts run, since they may return early; a failed layout then leaves no
    // old quads to draw.
    _localMesh.clear();
    switch (_kind) {
        case Kind::TTF:
            layoutTtf();
            break;
        case Kind::BMFONT:
            layoutGlyphs();
            break;
        case Kind::CHARMAP:
            layoutCharMap();
            break;
    }
}

void Label::layoutTtf() {
    // Dropped first so that neither a failed render nor empty text keeps showing the previous
    // picture.
    _texture.reset();
    auto rendered = renderTtfText(_text, _style);
    if (!rendered) {
        // One rather than 0, so that setString with the same text does not try the render again.
        _lineCount = 1;
        setContentSize({});
        return;
    }
    _lineCount = rendered->lines.size();
    // The size must be read before the image is moved into the texture below.
    const Size size{static_cast<float>(rendered->image.width), static_cast<float>(rendered->image.height)};
    if (!_text.empty()) {
        _texture = std::make_shared<Texture>(std::move(rendered->image), "label");
        _localMesh.addRect(Rect(Vec2{}, size), {}, AffineTransform::identity(), Color4B{}, false);
    }
    // Empty text has no width but keeps the rendered height, so anything placed by the label's
    // height does not jump when the text is cleared.
    setContentSize(_text.empty() ? Size{0.0f, size.height} : size);
}

void Label::layoutGlyphs() {
    _lineCount = 1;
    if (!_bmFont) {
        setContentSize({});
        return;
    }
    _texture = _bmFont->getTexture();
    const Size page = _texture->getContentSize();
    const float lineHeight = _bmFont->getLineHeight();
    struct Placed {
        Rect local;
        Rect source;
        std::size_t line;
    };
    std::vector<Placed> placed;
    // Starts with one line, so empty text measures zero wide and one line high, and max_element
    // below has something to look at.
    std::vector<float> lineWidths{0.0f};
    float penX = 0.0f;
    char32_t previous = 0;
    for (const char32_t code : decodeUtf8(_text)) {
        if (code == U'\n') {
            lineWidths.push_back(0.0f);
            penX = 0.0f;
            // Kerning must not pair the last glyph of one line with the first of the next.
            previous = 0;
            continue;
        }
        const BmFont::Glyph* glyph = _bmFont->glyph(code);
        // A character the font lacks takes no space and leaves previous alone, so its two
        // neighbours are kerned against each other.
        if (glyph == nullptr) continue;
        penX += _bmFont->kerning(previous, code);
        const std::size_t line = lineWidths.size() - 1;
        // Lines count down from the top of the label; y is fixed once the height is known.
        placed.push_back({Rect(penX + glyph->xOffset, glyph->yOffset + glyph->rect.size.height, glyph->rect.size.width,
                               glyph->rect.size.height),
                          glyph->rect, line});
        penX += glyph->xAdvance;
        // Keeps the furthest pen position, as kerning can pull the pen back.
        lineWidths.back() = std::max(lineWidths.back(), penX);
        previous = code;
    }
    _lineCount = lineWidths.size();
    const float width = *std::max_element(lineWidths.begin(), lineWidths.end());
    const float height = lineHeight * static_cast<float>(_lineCount);
    for (const Placed& p : placed) {
        // Shifting waits until the widest line is known. With a width of 100 and a line of 60,
        // centring moves the line by 20, right alignment by 40 and left alignment by 0.
        float shift = 0.0f;
        if (_style.hAlignment == TextHAlignment::CENTER) shift = (width - lineWidths[p.line]) * 0.5f;
        if (_style.hAlignment == TextHAlignment::RIGHT) shift = width - lineWidths[p.line];
        const float top = height - lineHeight * static_cast<float>(p.line);
        const Rect local(p.local.origin.x + shift, top - p.local.origin.y, p.local.size.width, p.local.size.height);
        _localMesh.addRect(local, TexCoords::fromRect(p.source, page, false), AffineTransform::identity(), Color4B{},
                           false);
    }
    setContentSize({width, height});
}

void Label::layoutCharMap() {
    _lineCount = 1;
    if (!_texture) {
        setContentSize({});
        return;
    }
    const Size page = _texture->getContentSize();
    // A partial cell at the right edge is not counted: a page 105 wide with cells of 10 has 10
    // columns.
    const int columns = std::max(1, static_cast<int>(page.width / _cell.width));
    const std::u32string codes = decodeUtf8(_text);
    float penX = 0.0f;
    for (const char32_t code : codes) {
        const long index = static_cast<long>(code) - static_cast<long>(_startChar);
        if (index >= 0) {
            // Cells are numbered along each row, then down the page: index 13 with 10 columns is
            // column 3 of row 1.
            const Rect source(static_cast<float>(index % columns) * _cell.width,
                              static_cast<float>(index / columns) * _cell.height, _cell.width, _cell.height);
            _localMesh.addRect(Rect(penX, 0.0f, _cell.width, _cell.height), TexCoords::fromRect(source, page, false),
                               AffineTransform::identity(), Color4B{}, false);
        }
        // The pen moves on even for characters below the start character, so a space in a strip
        // starting at '0' leaves a blank cell. A newline does the same, as this kind has a single
        // line.
        penX += _cell.width;
    }
    setContentSize({_cell.width * static_cast<float>(codes.size()), _cell.height});
}

/* DRAWING */

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!_texture || _localMesh.empty() || getDisplayedOpacity() == 0) return;
    _mesh.setTransformed(_localMesh, nodeToWorld, Color4B(getDisplayedColor(), getDisplayedOpacity()));
    _mesh.draw(renderer, _texture.get(), BlendMode::NORMAL);
}

}  // namespace eng
