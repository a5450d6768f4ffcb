#include "engine/ui/button.h"

#include "engine/scene/label.h"

namespace eng::ui {

Button::Button() {
    setTouchEnabled(true);
}

/* PICTURES */

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    loadState(NORMAL, normal);
    loadState(PRESSED, pressed);
    loadState(DISABLED, disabled);
}

void Button::loadTextureNormal(const std::string& name) {
    loadState(NORMAL, name);
}
void Button::loadTexturePressed(const std::string& name) {
    loadState(PRESSED, name);
}
void Button::loadTextureDisabled(const std::string& name) {
    loadState(DISABLED, name);
}

void Button::loadState(State state, const std::string& name) {
    _names[state] = name;
    const Size natural = replacePicture(*this, _pictures[state], name, _style, LOOK_Z + state);
    if (state == NORMAL && _sizeFromPicture && !_style.scale9) {
        setContentSize(natural);
    }
    onSizeChanged();
}

void Button::setScale9Enabled(bool enabled) {
    if (enabled != _style.scale9) {
        _style.scale9 = enabled;
        loadTextures(_names[NORMAL], _names[PRESSED], _names[DISABLED]);
    }
}

void Button::setCapInsets(const Rect& capInsets) {
    _style.capInsets = capInsets;
    if (_style.scale9) {
        loadTextures(_names[NORMAL], _names[PRESSED], _names[DISABLED]);
    }
}

void Button::onSizeChanged() {
    for (const auto& picture : _pictures) {
        if (picture) {
            fitPicture(*picture, getContentSize(), _style);
        }
    }
    refreshTitle();
    refreshLook();
}

void Button::onPressStateChanged() {
    refreshLook();
}
void Button::onBrightChanged() {
    refreshLook();
}

void Button::refreshLook() {
    State shown = NORMAL;
    if (!isEnabled() || !isBright()) {
        shown = _pictures[DISABLED] ? DISABLED : NORMAL;
    } else if (isHighlighted() && _pictures[PRESSED]) {
        shown = PRESSED;
    }
    const float zoom = isHighlighted() && isEnabled() && _zoomOnPress ? 1.0f + _zoomScale : 1.0f;
    for (int s = 0; s < STATES; ++s) {
        if (_pictures[s]) {
            _pictures[s]->setVisible(s == shown);
            _pictures[s]->setScale(zoom);
        }
    }
    if (_title) {
        _title->setScale(zoom);
    }
}

/* CAPTION */

void Button::setTitleText(const std::string& text) {
    _titleText = text;
    refreshTitle();
}

void Button::setTitleFontName(const std::string& font) {
    _titleFont = font;
    if (_title) {
        removeChild(_title.get());
        _title.reset();
    }
    refreshTitle();
}

void Button::setTitleFontSize(float size) {
    _titleFontSize = size;
    if (_title) {
        _title->setFontSize(size);
    }
}

void Button::setTitleColor(const Color3B& color) {
    _titleColor = color;
    if (_title) {
        _title->setTextColor(Color4B(color, 255));
    }
}

void Button::refreshTitle() {
    if (_titleText.empty() && !_title) {
        return;
    }
    if (!_title) {
        _title = _titleFont.empty() ? Label::createWithSystemFont(_titleText, "", _titleFontSize)
                                    : Label::createWithTTF(_titleText, _titleFont, _titleFontSize);
        _title->setTextColor(Color4B(_titleColor, 255));
        addLookChild(_title, LOOK_Z + STATES);
    }
    _title->setString(_titleText);
    _title->setAnchorPoint({0.5f, 0.5f});
    _title->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
}

std::shared_ptr<Widget> Button::createCloneInstance() const {
    auto copy = Node::create<Button>();
    copy->_style = _style;
    copy->_sizeFromPicture = _sizeFromPicture;
    copy->_zoomOnPress = _zoomOnPress;
    copy->_zoomScale = _zoomScale;
    copy->_titleFont = _titleFont;
    copy->_titleFontSize = _titleFontSize;
    copy->_titleColor = _titleColor;
    copy->loadTextures(_names[NORMAL], _names[PRESSED], _names[DISABLED]);
    copy->setTitleText(_titleText);
    return copy;
}

}  // namespace eng::ui
