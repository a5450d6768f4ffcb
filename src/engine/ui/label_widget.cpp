/*
 * Keeps the stored text, the label child and the widget's size in step; a new text reuses an
 * existing label, while a rebuild replaces it.
 */
#include "engine/ui/label_widget.h"

#include "engine/scene/label.h"

namespace eng::ui {

void LabelWidget::setString(const std::string& text) {
    // Stored first, because makeLabel builds from the current text.
    _text = text;
    if (!_label) {
        rebuildLabel();
        return;
    }
    _label->setString(text);
    fitToLabel();
}

void LabelWidget::rebuildLabel() {
    if (_label) {
        removeChild(_label.get());
    }
    _label = makeLabel();
    if (_label) {
        _label->setAnchorPoint({0.0f, 0.0f});
        _label->setPosition(0.0f, 0.0f);
        addLookChild(_label, LOOK_Z);
    }
    fitToLabel();
}

void LabelWidget::fitToLabel() {
    setContentSize(_label ? _label->getContentSize() : Size{});
}

}  // namespace eng::ui
