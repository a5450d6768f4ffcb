/*
 * Advances a point along a list of vertices by speed times step and reports how the step ended.
 * The current segment is held twice, as indices and as copied points: run measures distance to the
 * indexed vertex but takes its heading from the copies, so both must be set before the first step,
 * as setPosInfByCurPos does. When the index leaves the path, atPathEnd finishes, wraps or reverses
 * the walk by mode. Each step starts from the object's own position, so the caller has to apply
 * _curPos before the next one.
 */
#include "app/game/ctrl/support/move_by_path.h"

#include <cmath>
#include <numbers>

#include "app/game/object/object.h"
#include "morvix/log.h"

namespace {

// The unit vector of the heading, the +x axis for the zero vector (atan2 of 0, 0).
double heading(const eng::Vec2& v) {
    return std::atan2(static_cast<double>(v.y), static_cast<double>(v.x));
}

eng::Vec2 unit(const eng::Vec2& v) {
    const double angle = heading(v);
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

double degrees(const eng::Vec2& v) {
    return heading(v) * 180.0 / std::numbers::pi;
}

double distance(const eng::Vec2& a, const eng::Vec2& b) {
    return std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
}

eng::Vec2 along(const eng::Vec2& from, const eng::Vec2& heading, double length) {
    return {static_cast<float>(from.x + heading.x * length), static_cast<float>(from.y + heading.y * length)};
}

}  // namespace

MoveByPath::MoveByPath(const Object* object, const Path* path, MoveByPathType type, bool direction)
    : _object(object), _MoveByPathType(type), _direction(direction) {
    setPath(path);
}

/* PATH */

void MoveByPath::setPath(const Path* path) {
    _path = path;
    pPointCount = path != nullptr ? static_cast<int>(path->size()) : 0;
    if (path != nullptr) _checkTimeCount = kReplanAtOnce;
}

bool MoveByPath::setPosInfByCurPos() {
    if (_path == nullptr || _object == nullptr) return false;
    const eng::Vec2 p = _object->getPosition();
    // Segments are tried in index order, so an object standing on vertex 2 is placed on segment
    // 1-2, not 2-3.
    for (int i = 1; i < pPointCount; ++i) {
        const eng::Vec2& a = point(i);
        const eng::Vec2& b = point(i + 1);
        const double length = distance(a, b);
        const double d = distance(a, p);
        if (length == 0.0 || d > length) continue;
        const eng::Vec2 q =
            along(a, {static_cast<float>((b.x - a.x) / length), static_cast<float>((b.y - a.y) / length)}, d);
        // The point q lies on the segment as far from a as the object is, so it meets the object
        // only if that stands on the line. With a (0,0), b (10,0) and the object at (3,4), q is
        // (5,0) and the segment is rejected.
        if (d != 0.0 && (std::abs(q.x - p.x) > 0.1f || std::abs(q.y - p.y) > 0.1f)) continue;
        _lastIndex = _direction ? i : i + 1;
        _nextIndex = _direction ? i + 1 : i;
        _lastPathPoint = point(_lastIndex);
        _nextPathPoint = point(_nextIndex);
        return true;
    }
    return false;
}

/* STEPS */

eng::Vec2 MoveByPath::segmentHeading() const {
    return unit(_nextPathPoint - _lastPathPoint);
}

void MoveByPath::restartLoop() {
    // The walker stays where the lap ended, so the wrap is seamless only when the first and last
    // vertices coincide. run refreshes _nextPathPoint afterwards.
    _lastIndex = _direction ? 1 : pPointCount;
    _nextIndex = _direction ? 2 : pPointCount - 1;
    _lastPathPoint = point(_lastIndex);
}

void MoveByPath::turnBack() {
    // The indices need the old direction, so the flip comes last. With 5 points walked forward,
    // the mover is now past 5 and heads for 4.
    _lastIndex = _direction ? pPointCount : 1;
    _nextIndex = _direction ? pPointCount - 1 : 2;
    _direction = !_direction;
}

bool MoveByPath::atPathEnd() {
    // Lets the first arrival at an end carry on and finishes on the second, clearing the count for
    // another use; for toAndFromOnce that is the way out and back.
    const auto secondEnd = [this](int& count) {
        if (++count < 2) return false;
        _ctrlState = StateType::finish;
        count = 0;
        return true;
    };
    switch (_MoveByPathType) {
        case MoveByPathType::once:
            // run has already stepped the index beyond the path; with 4 points walked forward this
            // brings it from 5 back to 4.
            _nextIndex = _direction ? pPointCount : 1;
            _ctrlState = StateType::finish;
            return false;
        case MoveByPathType::onceByBestPath:
            _ctrlState = StateType::finish;
            return false;
        case MoveByPathType::loop:
            restartLoop();
            return true;
        case MoveByPathType::toAndFrom:
            turnBack();
            return true;
        case MoveByPathType::toAndFromOnce:
            if (secondEnd(_toAndFromOnceCount)) return false;
            turnBack();
            return true;
        case MoveByPathType::loopOnce:
            if (secondEnd(_loopOnceCount)) return false;
            restartLoop();
            return true;
    }
    return false;
}

MoveByPath::Result MoveByPath::run(float dt) {
    if (_ctrlState != StateType::running) return Result::none;
    if (pPointCount < 1 || _object == nullptr) {
        morvix::logf("MoveByPath:run:  table or object is error!!   pPointCount=%d", pPointCount);
        return Result::none;
    }
    if (pPointCount == 1) {
        // A route within one cell, such as an enemy's on the hero's own cell: the walk is at its end already.
        _curPos = point(1);
        _ctrlState = StateType::finish;
        return Result::finish;
    }
    eng::Vec2 p = _object->getPosition();
    const double v = _object->getStatus(StatusSlot::curSpeed).asNumber(0.0);
    double s = v * dt;
    if (_MoveByPathType == MoveByPathType::onceByBestPath) {
        _checkTimeCount += dt;
        if (_checkTimeCount >= _checkTimeIn) {
            _checkTimeCount = 0.0;
            // The path finder has no query for the best point ahead on a given path, so the point ahead stays the
            // one the mover had; only the segment starts again from where the object is.
            if (hasPoint(_nextIndex)) _nextPathPoint = point(_nextIndex);
            _lastPathPoint = p;
        }
    }
    if (v >= 0.0) {
        // One step may use up several vertices. From x = 0 with vertices at 3 and 10 and s = 5,
        // the first costs 3 and the remaining 2 end the step at x = 5.
        for (;;) {
            if (!hasPoint(_nextIndex)) return Result::none;
            const double d = distance(p, point(_nextIndex));
            if (d > s) {
                p = along(p, segmentHeading(), s);
                break;
            }
            s -= d;
            _lastPathPoint = point(_nextIndex);
            _lastIndex = _nextIndex;
            p = _lastPathPoint;
            _nextIndex += _direction ? 1 : -1;
            if (pastEnd() && !atPathEnd()) break;
            _nextPathPoint = point(_nextIndex);
        }
    } else {
        // s is negative here, so the point backs away against the heading, and the indices stay as
        // they are.
        p = along(p, segmentHeading(), s);
    }
    _curPos = p;
    // At the end both copied points are normally the same vertex, whose zero difference would turn
    // the angle to 0, so the previous angle is kept.
    if (_ctrlState == StateType::finish) return Result::finish;
    _moveAngle = degrees(_nextPathPoint - _lastPathPoint);
    return Result::moved;
}

MoveByPath::Result MoveByPath::lineRun(float dt) {
    if (!_lineRunTargetPoint || _object == nullptr) return Result::none;
    eng::Vec2 p = _object->getPosition();
    const double s = _object->getStatus(StatusSlot::curSpeed).asNumber(0.0) * dt;
    const eng::Vec2 toTarget = *_lineRunTargetPoint - p;
    if (distance(p, *_lineRunTargetPoint) > s) {
        p = along(p, unit(toTarget), s);
        _moveAngle = degrees(toTarget);
    } else {
        p = *_lineRunTargetPoint;
        _moveAngle = _object->getStatus(StatusSlot::curAngle).asNumber(0.0);
    }
    _curPos = p;
    // Arriving at the target does not finish the mover; a caller sees it by _curPos being equal to
    // the target.
    return _ctrlState == StateType::finish ? Result::finish : Result::moved;
}
