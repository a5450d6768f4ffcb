/*
 * Rebuilds the label from the font file and the current text whenever the file is set; an empty
 * file name gives no label.
 */
#include "engine/ui/text_bmfont.h"

#include "engine/scene/label.h"

namespace eng::ui {

void TextBMFont::setFntFile(const std::string& fntFile) {
    _fntFile = fntFile;
    rebuildLabel();
}

std::shared_ptr<Label> TextBMFont::makeLabel() const {
    return _fntFile.empty() ? nullptr : Label::createWithBMFont(_fntFile, getString());
}

std::shared_ptr<Widget> TextBMFont::createCloneInstance() const {
    auto copy = Node::create<TextBMFont>();
    // Text first, so the label built by setFntFile already shows it.
    copy->setString(getString());
    copy->setFntFile(_fntFile);
    return copy;
}

}  // namespace eng::ui
