/*
 * Changes opacity, colour and visibility by recording the node's state at the start and computing
 * each step from that record and the progress t. No step builds on the one before, so rounding
 * errors do not add up, but changes made to the same property by other code are overwritten.
 * startWithTarget() must therefore run before update(), and its target must not be null.
 */
#include "engine/action/look_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace eng {

namespace {

// Works in int so that an end outside 0 to 255 is possible, and clamps only the result. From 200
// to 300, t = 0.5 gives 250 and t = 1 gives 255. The clamp also catches t values pushed past the
// ends by an easing curve.
std::uint8_t lerpChannel(int from, int to, float t) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::lround(from + (to - from) * t)), 0, 255));
}

}  // namespace

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getOpacity();
}

void FadeTo::update(float t) {
    if (Node* target = getTarget()) {
        target->setOpacity(lerpChannel(_start, _end, t));
    }
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getColor();
}

void TintTo::update(float t) {
    if (Node* target = getTarget()) {
        target->setColor(
            {lerpChannel(_start.r, _end.r, t), lerpChannel(_start.g, _end.g, t), lerpChannel(_start.b, _end.b, t)});
    }
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getColor();
}

void TintBy::update(float t) {
    if (Node* target = getTarget()) {
        target->setColor({lerpChannel(_start.r, _start.r + _dr, t), lerpChannel(_start.g, _start.g + _dg, t),
                          lerpChannel(_start.b, _start.b + _db, t)});
    }
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _originalVisible = target->isVisible();
}

void Blink::update(float t) {
    Node* target = getTarget();
    // Zero or negative counts leave the node alone, and this also guards the division below.
    if (target == nullptr || _blinks <= 0) {
        return;
    }
    // At the end the remainder would fall near a slice border, so the recorded state is set
    // directly.
    if (t >= 1.0f) {
        target->setVisible(_originalVisible);
        return;
    }
    const float slice = 1.0f / static_cast<float>(_blinks);
    // Each slice is hidden first, then shown. With 2 blinks a slice is 0.5: t = 0.1 hides the node
    // and t = 0.3 shows it.
    target->setVisible(std::fmod(t, slice) > slice / 2.0f);
}

// Restores the flag when the action is cut short in a hidden half, while the target is still set.
void Blink::stop() {
    if (Node* target = getTarget()) {
        target->setVisible(_originalVisible);
    }
    ActionInterval::stop();
}

}  // namespace eng
