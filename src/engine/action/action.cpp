/*
 * Turns frame steps into progress: an interval adds up elapsed seconds and maps them to a fraction
 * for update, while an instant goes straight to 1 and executes once per start.
 */
#include "engine/action/action.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace eng {

void Action::startWithTarget(Node* target) {
    _target = target;
    _originalTarget = target;
    _originalTargetId = target == nullptr ? 0 : target->getId();
}

void Action::stop() {
    _target = nullptr;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0;
}

bool ActionInterval::isDone() const {
    return _elapsed >= getDuration() - TIME_EPSILON;
}

// With a duration of 0.5 and 0.48 already elapsed, a step of 0.05 applies the end state and
// returns the unused 0.03.
double ActionInterval::advance(double dt) {
    _elapsed += dt;
    const double duration = getDuration();
    if (_elapsed >= duration - TIME_EPSILON) {
        updateElapsed(duration);
        return std::max(0.0, _elapsed - duration);
    }
    updateElapsed(_elapsed);
    return 0.0;
}

void ActionInterval::updateElapsed(double seconds) {
    const double duration = getDuration();
    // A zero duration goes straight to 1, so nothing is divided by zero.
    update(duration > 0.0 && seconds < duration ? static_cast<float>(seconds / duration) : 1.0f);
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

double ActionInstant::advance(double dt) {
    update(1.0f);
    return dt;
}

void ActionInstant::update(float) {
    if (!_done) {
        _done = true;
        execute();
    }
}

}  // namespace eng
