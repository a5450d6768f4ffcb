/*
 * Stores the char map's picture, cell size and first character, and builds the label from them in
 * one go. Until setProperty has given usable values, makeLabel yields no label.
 */
#include "engine/ui/text_atlas.h"

#include "engine/scene/label.h"

namespace eng::ui {

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                            char startChar) {
    _charMap = charMapFile;
    _itemWidth = itemWidth;
    _itemHeight = itemHeight;
    _startChar = startChar;
    // The text and the fields above must be in place before the rebuild, since makeLabel reads
    // them all.
    setString(text);
    rebuildLabel();
}

std::shared_ptr<Label> TextAtlas::makeLabel() const {
    // Without a picture or with a cell side of 0 or less there is nothing to cut characters from,
    // so the widget has no label.
    if (_charMap.empty() || _itemWidth <= 0 || _itemHeight <= 0) {
        return nullptr;
    }
    auto label = Label::createWithCharMap(_charMap, _itemWidth, _itemHeight, static_cast<char32_t>(_startChar));
    label->setString(getString());
    return label;
}

std::shared_ptr<Widget> TextAtlas::createCloneInstance() const {
    auto copy = Node::create<TextAtlas>();
    copy->setProperty(getString(), _charMap, _itemWidth, _itemHeight, _startChar);
    return copy;
}

}  // namespace eng::ui
