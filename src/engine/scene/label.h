// Text on the stage, in one of three kinds: TrueType (any size, colour and outline, wrapping in a box, CJK
// glyphs), an AngelCode bitmap font, or a char map (a strip of equal cells such as the digits of
// "number_0.png"). The text is laid out and, for TrueType, drawn into a picture only when it or its style
// changes, so an unchanged label costs one quad a frame.
#pragma once

#include <memory>
#include <string>

#include "engine/render/mesh.h"
#include "engine/render/text_style.h"
#include "engine/scene/node.h"

namespace eng {

class BmFont;
class Texture;

class Label : public Node {
public:
    enum class Kind { TTF, BMFONT, CHARMAP };

    /* CONSTRUCTION */
    static std::shared_ptr<Label> createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                                const Size& dimensions = {},
                                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                                TextVAlignment vAlignment = TextVAlignment::TOP);
    // System font names ("Marker Felt", "Arial") all draw with the system's CJK font.
    static std::shared_ptr<Label> createWithSystemFont(const std::string& text, const std::string& fontName,
                                                       float fontSize, const Size& dimensions = {},
                                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    // A missing font file leaves an empty label (and a printed message).
    static std::shared_ptr<Label> createWithBMFont(const std::string& fntFile, const std::string& text,
                                                   TextHAlignment hAlignment = TextHAlignment::LEFT);
    static std::shared_ptr<Label> createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight,
                                                    char32_t startChar);

    Label() = default;
    std::string_view getClassName() const override { return "Label"; }
    std::string getDescriptionText() const override { return _text; }
    Kind getKind() const { return _kind; }

    /* TEXT */
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    // The lines as laid out after wrapping.
    std::size_t getStringNumLines() const { return _lineCount; }

    /* STYLE */
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _style.color; }
    void enableOutline(const Color4B& color, int width);
    void disableEffect();
    void setFontSize(float size);
    float getFontSize() const { return _style.fontSize; }
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _style.dimensions; }
    void setWidth(float width) { setDimensions(width, _style.dimensions.height); }
    void setMaxLineWidth(float width) { setDimensions(width, 0.0f); }
    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, _style.vAlignment); }
    void setVerticalAlignment(TextVAlignment vAlignment) { setAlignment(_style.hAlignment, vAlignment); }
    TextHAlignment getHorizontalAlignment() const { return _style.hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _style.vAlignment; }
    // The picture TrueType text is drawn into (null for the other kinds or empty text).
    const std::shared_ptr<Texture>& getTextTexture() const { return _texture; }

    /* DRAWING */
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    static std::shared_ptr<Label> createTtf(const std::string& text, const TextStyle& style);
    void relayout();
    void layoutTtf();
    void layoutGlyphs();
    void layoutCharMap();

    Kind _kind = Kind::TTF;
    std::string _text;
    TextStyle _style;
    std::size_t _lineCount = 0;
    // TTF: the rendered text. Bitmap and char-map kinds: the font's page or the strip.
    std::shared_ptr<Texture> _texture;
    std::shared_ptr<const BmFont> _bmFont;
    Size _cell;
    char32_t _startChar = U'0';
    // Glyph quads in the label's own space, laid out once per change; world positions are applied per frame.
    Mesh _localMesh;
    Mesh _mesh;
};

}  // namespace eng
