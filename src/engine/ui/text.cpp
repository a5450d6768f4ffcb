/*
 * Keeps one style record and draws it through the label held by the base class. A change of font
 * file builds a new label through rebuildLabel and makeLabel, while size, text box, alignment and
 * outline changes are pushed into the existing label by restyle. Each setter therefore stores its
 * value in the style first and then applies the whole style.
 */
#include "engine/ui/text.h"

#include "engine/scene/label.h"

namespace eng::ui {

Text::Text() {
    // restyle uses the label straight away, so one has to exist from construction on, even before
    // a font is chosen.
    rebuildLabel();
}

std::shared_ptr<Label> Text::makeLabel() const {
    // An empty font file selects the system font.
    auto label = _style.fontFile.empty()
                     ? Label::createWithSystemFont(getString(), "", _style.fontSize, _style.dimensions,
                                                   _style.hAlignment, _style.vAlignment)
                     : Label::createWithTTF(getString(), _style.fontFile, _style.fontSize, _style.dimensions,
                                            _style.hAlignment, _style.vAlignment);
    if (_style.outlineWidth > 0) {
        label->enableOutline(_style.outlineColor, _style.outlineWidth);
    }
    return label;
}

void Text::restyle() {
    Label* label = getLabel();
    label->setFontSize(_style.fontSize);
    label->setDimensions(_style.dimensions.width, _style.dimensions.height);
    label->setAlignment(_style.hAlignment, _style.vAlignment);
    // A width of 0 or less means no outline. The effect is switched off explicitly, because the
    // label is reused and may still carry an earlier outline.
    if (_style.outlineWidth > 0) {
        label->enableOutline(_style.outlineColor, _style.outlineWidth);
    } else {
        label->disableEffect();
    }
    fitToLabel();
}

void Text::setFontName(const std::string& font) {
    _style.fontFile = font;
    rebuildLabel();
}

void Text::setFontSize(float size) {
    _style.fontSize = size;
    restyle();
}

void Text::setTextAreaSize(const Size& size) {
    _style.dimensions = size;
    restyle();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
    _style.hAlignment = alignment;
    restyle();
}

void Text::setTextVerticalAlignment(TextVAlignment alignment) {
    _style.vAlignment = alignment;
    restyle();
}

void Text::enableOutline(const Color4B& color, int width) {
    _style.outlineColor = color;
    _style.outlineWidth = width;
    restyle();
}

void Text::disableEffect() {
    _style.outlineWidth = 0;
    restyle();
}

std::shared_ptr<Widget> Text::createCloneInstance() const {
    auto copy = Node::create<Text>();
    // The style is copied without its setters, so the label must be rebuilt afterwards to pick up
    // the copied font file.
    copy->_style = _style;
    copy->setString(getString());
    copy->rebuildLabel();
    return copy;
}

}  // namespace eng::ui
