/*
 * Builds larger actions out of smaller ones. Sequence, Spawn and Repeat place their children by
 * seconds through placeChild and pair a child's start with a stop at its end or on early
 * termination. RepeatForever and Speed instead pass the step on through advance and deal with the
 * time left over. TargetedAction runs its inner action on another node, which it does not keep
 * alive.
 */
#include "engine/action/composite_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace eng {

namespace {

float totalDuration(const std::vector<std::shared_ptr<FiniteTimeAction>>& actions) {
    double sum = 0.0;
    for (const auto& action : actions) {
        sum += action->getDuration();
    }
    return static_cast<float>(sum);
}

float longestDuration(const std::vector<std::shared_ptr<FiniteTimeAction>>& actions) {
    float longest = 0.0f;
    for (const auto& action : actions) {
        longest = std::max(longest, action->getDuration());
    }
    return longest;
}

// Places a child at `local` seconds into its own run; true when that reaches its end.
bool placeChild(FiniteTimeAction& child, double local) {
    const double duration = child.getDuration();
    // A child of zero length meets this test at local time 0, so it completes without reaching the
    // division below.
    if (local >= duration - TIME_EPSILON) {
        child.update(1.0f);
        return true;
    }
    child.update(static_cast<float>(std::max(0.0, local) / duration));
    return false;
}

std::vector<std::shared_ptr<FiniteTimeAction>> withoutNulls(std::vector<std::shared_ptr<FiniteTimeAction>> actions) {
    std::erase(actions, nullptr);
    return actions;
}

}  // namespace

/* SEQUENCE */

Sequence::Sequence(std::vector<std::shared_ptr<FiniteTimeAction>> actions)
    : ActionInterval(0.0f), _actions(withoutNulls(std::move(actions))) {
    // Durations of 0.5, 0 and 1 give starts of 0, 0.5 and 0.5.
    double start = 0.0;
    for (const auto& action : _actions) {
        _starts.push_back(start);
        start += action->getDuration();
    }
    setDuration(totalDuration(_actions));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _started = false;
    // An empty sequence counts as finished from the outset, which keeps updateElapsed from
    // starting a child at index 0.
    _finished = _actions.empty();
}

void Sequence::startChild(std::size_t index) {
    _current = index;
    _actions[index]->startWithTarget(getTarget());
}

void Sequence::update(float t) {
    // Used when a wrapper drives this action by progress instead of advance; the fraction is
    // turned back into seconds.
    updateElapsed(static_cast<double>(t) * getDuration());
}

void Sequence::updateElapsed(double seconds) {
    if (_finished) {
        return;
    }
    if (!_started) {
        _started = true;
        startChild(0);
    }
    // One step can complete several children. With durations 0.1, 0 and 0.5, a time of 0.3
    // finishes the first two and places the third at 0.2 / 0.5 = 0.4. Each child is stopped before
    // the next starts, so the next one starts from the state its predecessor left.
    while (true) {
        FiniteTimeAction& child = *_actions[_current];
        if (!placeChild(child, seconds - _starts[_current])) {
            return;
        }
        child.stop();
        if (_current + 1 == _actions.size()) {
            _finished = true;
            return;
        }
        startChild(_current + 1);
    }
}

void Sequence::stop() {
    // After a normal end the last child has already been stopped, and before the first update none
    // has started; neither case needs a stop here.
    if (_started && !_finished) {
        _actions[_current]->stop();
        _finished = true;
    }
    ActionInterval::stop();
}

/* SPAWN */

Spawn::Spawn(std::vector<std::shared_ptr<FiniteTimeAction>> actions)
    : ActionInterval(0.0f), _actions(withoutNulls(std::move(actions))) {
    setDuration(longestDuration(_actions));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _finished.assign(_actions.size(), false);
    for (const auto& action : _actions) {
        action->startWithTarget(target);
    }
}

void Spawn::update(float t) {
    updateElapsed(static_cast<double>(t) * getDuration());
}

// Children share one clock, so a shorter one is stopped at its own end while the longer ones run
// on.
void Spawn::updateElapsed(double seconds) {
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (!_finished[i] && placeChild(*_actions[i], seconds)) {
            _finished[i] = true;
            _actions[i]->stop();
        }
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (!_finished[i]) {
            _finished[i] = true;
            _actions[i]->stop();
        }
    }
    ActionInterval::stop();
}

/* REPEAT */

Repeat::Repeat(std::shared_ptr<FiniteTimeAction> action, unsigned times)
    : ActionInterval(action ? action->getDuration() * static_cast<float>(times) : 0.0f),
      _action(std::move(action)),
      _times(_action ? times : 0) {}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    // The constructor sets _times to 0 for a null action, so this test also guards the pointer.
    if (_times > 0) {
        _action->startWithTarget(target);
    }
}

void Repeat::update(float t) {
    updateElapsed(static_cast<double>(t) * getDuration());
}

void Repeat::updateElapsed(double seconds) {
    const double round = _action ? _action->getDuration() : 0.0;
    // With a round of 0.5 and 3 times, a time of 1.2 completes two rounds and places the third at
    // 0.2 / 0.5 = 0.4. An action of zero length runs all its rounds in one call, bounded by
    // _times.
    while (_completed < _times) {
        if (!placeChild(*_action, seconds - round * _completed)) {
            return;
        }
        _action->stop();
        if (++_completed < _times) {
            _action->startWithTarget(getTarget());
        }
    }
}

void Repeat::stop() {
    if (_completed < _times) {
        _action->stop();
        _completed = _times;
    }
    ActionInterval::stop();
}

/* REPEAT FOREVER */

RepeatForever::RepeatForever(std::shared_ptr<FiniteTimeAction> action) : _action(std::move(action)) {}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (_action) {
        _action->startWithTarget(target);
    }
}

double RepeatForever::advance(double dt) {
    if (!_action) {
        return 0.0;
    }
    // An action of no length would loop without end within one step: it runs once per step instead.
    const bool instant = _action->getDuration() <= 0.0f;
    double left = _action->advance(dt);
    // With a length of 0.1 and a step of 0.25, the first round leaves about 0.15 and the second
    // about 0.05, which goes into the third, so no time is lost between rounds.
    while (_action->isDone()) {
        _action->stop();
        _action->startWithTarget(getTarget());
        if (instant || left <= 0.0) {
            break;
        }
        left = _action->advance(left);
    }
    return 0.0;
}

void RepeatForever::stop() {
    if (_action) {
        _action->stop();
    }
    Action::stop();
}

/* SPEED */

Speed::Speed(std::shared_ptr<Action> action, float speed) : _action(std::move(action)), _speed(speed) {}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _action->startWithTarget(target);
}

double Speed::advance(double dt) {
    const double left = _action->advance(dt * _speed);
    // The remainder comes back in the inner action's time and is converted to the caller's: at
    // speed 2, an inner remainder of 0.05 is 0.025 here. A speed of 0 returns 0 and avoids the
    // division.
    return _speed > 0.0f ? left / _speed : 0.0;
}

void Speed::stop() {
    _action->stop();
    Action::stop();
}

/* TARGETED */

TargetedAction::TargetedAction(const std::shared_ptr<Node>& target, std::shared_ptr<FiniteTimeAction> action)
    : ActionInterval(action->getDuration()), _forcedTarget(target), _action(std::move(action)) {}

void TargetedAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // If the forced node is already gone, the inner action is not started, yet this action still
    // takes its full duration, so the timing of a surrounding sequence does not change.
    const auto forced = _forcedTarget.lock();
    _innerStarted = forced != nullptr;
    if (forced) {
        _action->startWithTarget(forced.get());
    }
}

void TargetedAction::update(float t) {
    // The inner action holds only a raw pointer to the forced node, so it must not be updated once
    // that node has died.
    if (_innerStarted && !_forcedTarget.expired()) {
        _action->update(t);
    }
}

void TargetedAction::stop() {
    if (_innerStarted && !_forcedTarget.expired()) {
        _action->stop();
    }
    _innerStarted = false;
    ActionInterval::stop();
}

}  // namespace eng
