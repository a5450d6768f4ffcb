// Tells a walker where it should be next along a path of points: each run advances a point by the object's speed
// times the step, snapping through every vertex the step reaches and carrying the rest of the distance on, so the
// walker turns corners exactly. It moves nothing itself; the caller moves its node and decides what the path's end
// means. Used by the chase, the hero's walk, the flight, the lure and the path prompt arrows.
#pragma once

#include <optional>
#include <vector>

#include "app/game/other/enum.h"
#include "app/game/other/state_data.h"
#include "engine/base/vec2.h"

class Object;

class MoveByPath {
public:
    using Path = std::vector<eng::Vec2>;

    // What a step came to: none when the mover cannot go on (not running, no points or no object, an index past the
    // end).
    enum class Result { none, finish, moved };

    // The object and the path must outlive the mover's use of them; the path is the caller's, never copied.
    MoveByPath(const Object* object, const Path* path, MoveByPathType type = MoveByPathType::once,
               bool direction = true);

    /* PATH */
    // A null path counts as no points. The indices stay: callers place the mover again after a new path.
    void setPath(const Path* path);
    // Places the mover on the first segment the object stands on (within 0.1 pixel); false, leaving the mover as it
    // was, when it stands on none.
    bool setPosInfByCurPos();

    /* STEPS */
    // Fills _curPos and, unless the path's end finishes the mover, _moveAngle. A path of one point is a walk at its
    // end: finish, on that point.
    Result run(float dt);
    // One straight step toward _lineRunTargetPoint, ignoring the path and the mode.
    Result lineRun(float dt);

    /* FIELDS, read and written in place by the users */
    const Object* _object;
    const Path* _path = nullptr;
    int pPointCount = 0;
    MoveByPathType _MoveByPathType;
    bool _direction;  // true: from the first point to the last
    // Indices count from 1, as the users compare them: the point passed last and the point ahead.
    int _lastIndex = 1;
    eng::Vec2 _lastPathPoint;
    int _nextIndex = 1;
    eng::Vec2 _nextPathPoint;
    eng::Vec2 _curPos;
    std::optional<double> _moveAngle;  // degrees counter-clockwise from +x, in (-180, 180]
    StateType _ctrlState = StateType::running;
    double _checkTimeIn = 1.0;
    double _checkTimeCount = kReplanAtOnce;
    int _toAndFromOnceCount = 0;
    int _loopOnceCount = 0;
    std::optional<eng::Vec2> _lineRunTargetPoint;

private:
    // Above the interval, so the first step re-plans at once.
    static constexpr double kReplanAtOnce = 3.0;

    bool hasPoint(int index) const { return index >= 1 && index <= pPointCount; }
    const eng::Vec2& point(int index) const { return (*_path)[static_cast<std::size_t>(index - 1)]; }
    bool pastEnd() const { return _direction ? _nextIndex > pPointCount : _nextIndex < 1; }
    // The path's end in the travel direction, by mode; false when the step ends there.
    bool atPathEnd();
    void restartLoop();
    void turnBack();
    eng::Vec2 segmentHeading() const;
};
