/*
 * Plays an inner action over that action's own duration, but bends the progress through a curve
 * first. A curve that overshoots, such as backOut, therefore hands the inner action values outside
 * 0 to 1.
 */
#include "engine/action/ease_actions.h"

namespace eng {

// The base is built before _inner takes over the pointer, so the duration is read while the
// parameter still holds it. A null inner action gives duration 0.
EaseAction::EaseAction(std::shared_ptr<ActionInterval> inner, Curve curve, float param)
    : ActionInterval(inner ? inner->getDuration() : 0.0f), _inner(std::move(inner)), _curve(curve), _param(param) {}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (_inner) {
        _inner->startWithTarget(target);
    }
}

void EaseAction::update(float t) {
    if (_inner) {
        _inner->update(_curve(t, _param));
    }
}

void EaseAction::stop() {
    if (_inner) {
        _inner->stop();
    }
    ActionInterval::stop();
}

}  // namespace eng
