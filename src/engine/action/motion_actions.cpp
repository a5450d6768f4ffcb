/*
 * Moves, scales and turns a node from values recorded in startWithTarget(), which needs a non-null
 * target. The position actions share one update() that adds offsetAt(t) to a base, and that base
 * follows outside changes. Their "To" forms run the "By" start first and then turn the absolute
 * goal into an offset from the current position. Scaling and rotation set absolute values from
 * their start, so they overwrite outside changes.
 */
#include "engine/action/motion_actions.h"

#include <cmath>

#include "engine/scene/node.h"

namespace eng {

void StackingMove::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
    _previous = _start;
}

void StackingMove::update(float t) {
    Node* target = getTarget();
    if (target == nullptr) {
        return;
    }
    // Whatever moved the node since our last step (another move, game code) shifts our base along.
    _start += target->getPosition() - _previous;
    const Vec2 position = _start + offsetAt(t);
    target->setPosition(position);
    _previous = position;
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Worked out at each start, so the action can be reused from another place. An outside shift
    // during the run still moves the end point by the same amount.
    _delta = _end - target->getPosition();
}

Vec2 JumpBy::offsetAt(float t) const {
    // The fraction within the current hop. At t = 1 it is 0 again, so the node lands without lift.
    const float frac = std::fmod(t * static_cast<float>(_jumps), 1.0f);
    // The parabola 4f(1 - f) peaks at 1 for f = 0.5: with 2 jumps, t = 0.25 is the top of the
    // first hop.
    const float lift = _height * 4.0f * frac * (1.0f - frac);
    return {_delta.x * t, _delta.y * t + lift};
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    _delta = _end - target->getPosition();
}

namespace {

float cubicBezier(float a, float b, float c, float d, float t) {
    const float u = 1.0f - t;
    return u * u * u * a + 3.0f * t * u * u * b + 3.0f * t * t * u * c + t * t * t * d;
}

}  // namespace

Vec2 BezierBy::offsetAt(float t) const {
    const BezierConfig& k = _config;
    // The first point is 0 because the curve is an offset from the start.
    return {cubicBezier(0.0f, k.controlPoint1.x, k.controlPoint2.x, k.endPosition.x, t),
            cubicBezier(0.0f, k.controlPoint1.y, k.controlPoint2.y, k.endPosition.y, t)};
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    const Vec2 from = target->getPosition();
    // _absolute stays untouched, so a second run can convert it again from a new start.
    _config = {_absolute.controlPoint1 - from, _absolute.controlPoint2 - from, _absolute.endPosition - from};
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (Node* target = getTarget()) {
        target->setScale(_startX + (_endX - _startX) * t, _startY + (_endY - _startY) * t);
    }
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Must follow the base call, which records the start scale. The factors are kept apart from
    // the end scale, so each run multiplies afresh.
    _endX = _startX * _byX;
    _endY = _startY * _byY;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Drops whole turns first: 730 degrees starts as 10.
    _start = std::fmod(target->getRotation(), 360.0f);
    _delta = std::fmod(_end - _start, 360.0f);
    // From 350 to 10 the difference is -340, which becomes +20. The final rotation is then 370,
    // not 10.
    if (_delta > 180.0f) {
        _delta -= 360.0f;
    } else if (_delta < -180.0f) {
        _delta += 360.0f;
    }
}

void RotateTo::update(float t) {
    if (Node* target = getTarget()) {
        target->setRotation(_start + _delta * t);
    }
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateBy::update(float t) {
    if (Node* target = getTarget()) {
        target->setRotation(_start + _delta * t);
    }
}

}  // namespace eng
