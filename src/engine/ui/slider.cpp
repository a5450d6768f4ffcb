/*
 * Stacks a track, a progress fill and up to three ball pictures, and turns touches into a
 * percentage. Loading a picture or setting the percentage ends in onSizeChanged, which places all
 * layers from the current size and percentage and then lets refreshLook choose the visible ball.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/core/touch.h"

namespace eng::ui {

Slider::Slider() {
    setTouchEnabled(true);
}

void Slider::loadBarTexture(const std::string& name, const PictureStyle& style) {
    _barName = name;
    // Stretch is forced on, so a plain track fills the slider's box whatever the caller's style
    // says.
    _barStyle = {style.scale9, style.capInsets, true};
    const Size natural = replacePicture(*this, _bar, name, _barStyle, LOOK_Z);
    if (!style.scale9) {
        setContentSize(natural);
    }
    onSizeChanged();
}

void Slider::loadProgressBarTexture(const std::string& name, const PictureStyle& style) {
    _progress.load(*this, name, style, LOOK_Z + 1);
    onSizeChanged();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    // This order must match the Ball values that index _balls and _ballNames.
    const std::string* names[BALLS] = {&normal, &pressed, &disabled};
    for (int b = 0; b < BALLS; ++b) {
        _ballNames[b] = *names[b];
        replacePicture(*this, _balls[b], _ballNames[b], {}, LOOK_Z + 2 + b);
    }
    onSizeChanged();
}

void Slider::setPercent(float percent) {
    _percent = std::clamp(percent, 0.0f, 100.0f);
    onSizeChanged();
}

void Slider::onSizeChanged() {
    const Size& size = getContentSize();
    if (_bar) {
        fitPicture(*_bar, size, _barStyle);
    }
    _progress.fit(size);
    _progress.setPercent(_percent);
    for (const auto& ball : _balls) {
        if (ball) {
            // The ball's position marks the end of the fill: 25 % of a 200 wide slider is x = 50.
            ball->setPosition(size.width * _percent / 100.0f, size.height * 0.5f);
        }
    }
    refreshLook();
}

void Slider::onPressStateChanged() {
    refreshLook();
}
void Slider::onBrightChanged() {
    refreshLook();
}

void Slider::refreshLook() {
    Ball shown = NORMAL;
    // A state without its own picture falls back to the normal ball, so only the normal one is
    // needed for a ball to show in each state.
    if ((!isEnabled() || !isBright()) && _balls[DISABLED]) {
        shown = DISABLED;
    } else if (isHighlighted() && _balls[PRESSED]) {
        shown = PRESSED;
    }
    for (int b = 0; b < BALLS; ++b) {
        if (_balls[b]) {
            _balls[b]->setVisible(b == shown);
        }
    }
}

void Slider::onTouch(TouchEventType type, const Touch& touch) {
    if (type != TouchEventType::BEGAN && type != TouchEventType::MOVED) {
        return;
    }
    const float width = getContentSize().width;
    if (width <= 0.0f) {
        return;
    }
    // A touch beyond either end is clamped by setPercent: on a 200 wide slider, x = 50 gives 25
    // and x = -10 gives 0. The event is sent from here and not from setPercent, so a change made
    // by code stays silent.
    setPercent(convertToNodeSpace(touch.getLocation()).x / width * 100.0f);
    if (_onEvent) {
        _onEvent(this, EventType::PERCENT_CHANGED);
    }
}

std::shared_ptr<Widget> Slider::createCloneInstance() const {
    auto copy = Node::create<Slider>();
    copy->setContentSize(getContentSize());
    copy->loadBarTexture(_barName, _barStyle);
    copy->loadProgressBarTexture(_progress.getName(), _progress.getStyle());
    copy->loadSlidBallTextures(_ballNames[NORMAL], _ballNames[PRESSED], _ballNames[DISABLED]);
    copy->setPercent(_percent);
    return copy;
}

}  // namespace eng::ui
