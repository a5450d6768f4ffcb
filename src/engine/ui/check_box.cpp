#include "engine/ui/check_box.h"

namespace eng::ui {

CheckBox::CheckBox() {
    setTouchEnabled(true);
}

void CheckBox::loadTextures(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled) {
    const std::string* names[PARTS] = {&background, &backgroundSelected, &cross, &backgroundDisabled, &crossDisabled};
    for (int p = 0; p < PARTS; ++p) {
        _names[p] = *names[p];
        const Size natural = replacePicture(*this, _pictures[p], _names[p], {}, LOOK_Z + p);
        if (p == BACKGROUND) {
            setContentSize(natural);
        }
    }
    onSizeChanged();
}

void CheckBox::setSelected(bool selected) {
    _selected = selected;
    refreshLook();
}

void CheckBox::onSizeChanged() {
    for (const auto& picture : _pictures) {
        if (picture) {
            fitPicture(*picture, getContentSize(), {});
        }
    }
    refreshLook();
}

void CheckBox::onBrightChanged() {
    refreshLook();
}

void CheckBox::refreshLook() {
    const bool dim = !isEnabled() || !isBright();
    const auto show = [&](Part part, bool visible) {
        if (_pictures[part]) {
            _pictures[part]->setVisible(visible);
        }
    };
    const bool selectedBackground = _selected && _pictures[BACKGROUND_SELECTED] && !dim;
    const bool disabledBackground = dim && _pictures[BACKGROUND_DISABLED];
    show(BACKGROUND, !selectedBackground && !disabledBackground);
    show(BACKGROUND_SELECTED, selectedBackground);
    show(BACKGROUND_DISABLED, disabledBackground);
    const bool disabledCross = dim && _pictures[CROSS_DISABLED];
    show(CROSS, _selected && !disabledCross);
    show(CROSS_DISABLED, _selected && disabledCross);
}

void CheckBox::onTouch(TouchEventType type, const Touch&) {
    if (type != TouchEventType::ENDED) {
        return;
    }
    setSelected(!_selected);
    if (_onEvent) {
        _onEvent(this, _selected ? EventType::SELECTED : EventType::UNSELECTED);
    }
}

std::shared_ptr<Widget> CheckBox::createCloneInstance() const {
    auto copy = Node::create<CheckBox>();
    copy->loadTextures(_names[BACKGROUND], _names[BACKGROUND_SELECTED], _names[CROSS], _names[BACKGROUND_DISABLED],
                       _names[CROSS_DISABLED]);
    copy->setSelected(_selected);
    return copy;
}

}  // namespace eng::ui
