// Actions that move, jump, curve, scale and turn a node. The "By" moves stack: several running on one node
// add up, and a position set meanwhile by other code is kept as the new base.
#pragma once

#include "engine/action/action.h"
#include "engine/base/vec2.h"

namespace eng {

// Shared by the stacking moves: they offset the node from a base that follows outside changes.
class StackingMove : public ActionInterval {
public:
    explicit StackingMove(float duration) : ActionInterval(duration) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // The offset from the start position at progress t.
    virtual Vec2 offsetAt(float t) const = 0;
    Vec2 startPosition() const { return _start; }

private:
    Vec2 _start;
    Vec2 _previous;
};

class MoveBy : public StackingMove {
public:
    static std::shared_ptr<MoveBy> create(float duration, const Vec2& delta) {
        return std::make_shared<MoveBy>(duration, delta);
    }
    MoveBy(float duration, const Vec2& delta) : StackingMove(duration), _delta(delta) {}

protected:
    Vec2 offsetAt(float t) const override { return _delta * t; }
    Vec2 _delta;
};

class MoveTo : public MoveBy {
public:
    static std::shared_ptr<MoveTo> create(float duration, const Vec2& position) {
        return std::make_shared<MoveTo>(duration, position);
    }
    MoveTo(float duration, const Vec2& position) : MoveBy(duration, {}), _end(position) {}
    void startWithTarget(Node* target) override;

private:
    Vec2 _end;
};

// Hops `jumps` times along a straight line, each hop rising `height` above it.
class JumpBy : public StackingMove {
public:
    static std::shared_ptr<JumpBy> create(float duration, const Vec2& delta, float height, int jumps) {
        return std::make_shared<JumpBy>(duration, delta, height, jumps);
    }
    JumpBy(float duration, const Vec2& delta, float height, int jumps)
        : StackingMove(duration), _delta(delta), _height(height), _jumps(jumps) {}

protected:
    Vec2 offsetAt(float t) const override;
    Vec2 _delta;
    float _height;
    int _jumps;
};

class JumpTo : public JumpBy {
public:
    static std::shared_ptr<JumpTo> create(float duration, const Vec2& position, float height, int jumps) {
        return std::make_shared<JumpTo>(duration, position, height, jumps);
    }
    JumpTo(float duration, const Vec2& position, float height, int jumps)
        : JumpBy(duration, {}, height, jumps), _end(position) {}
    void startWithTarget(Node* target) override;

private:
    Vec2 _end;
};

// The control points and end of a cubic Bézier curve, relative to the start for BezierBy.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

class BezierBy : public StackingMove {
public:
    static std::shared_ptr<BezierBy> create(float duration, const BezierConfig& config) {
        return std::make_shared<BezierBy>(duration, config);
    }
    BezierBy(float duration, const BezierConfig& config) : StackingMove(duration), _config(config) {}

protected:
    Vec2 offsetAt(float t) const override;
    BezierConfig _config;
};

class BezierTo : public BezierBy {
public:
    static std::shared_ptr<BezierTo> create(float duration, const BezierConfig& config) {
        return std::make_shared<BezierTo>(duration, config);
    }
    BezierTo(float duration, const BezierConfig& config) : BezierBy(duration, {}), _absolute(config) {}
    void startWithTarget(Node* target) override;

private:
    BezierConfig _absolute;
};

class ScaleTo : public ActionInterval {
public:
    static std::shared_ptr<ScaleTo> create(float duration, float scale) {
        return std::make_shared<ScaleTo>(duration, scale, scale);
    }
    static std::shared_ptr<ScaleTo> create(float duration, float scaleX, float scaleY) {
        return std::make_shared<ScaleTo>(duration, scaleX, scaleY);
    }
    ScaleTo(float duration, float scale) : ScaleTo(duration, scale, scale) {}
    ScaleTo(float duration, float scaleX, float scaleY) : ActionInterval(duration), _endX(scaleX), _endY(scaleY) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _startX = 1.0f, _startY = 1.0f;
    float _endX, _endY;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
public:
    static std::shared_ptr<ScaleBy> create(float duration, float scale) {
        return std::make_shared<ScaleBy>(duration, scale, scale);
    }
    static std::shared_ptr<ScaleBy> create(float duration, float scaleX, float scaleY) {
        return std::make_shared<ScaleBy>(duration, scaleX, scaleY);
    }
    ScaleBy(float duration, float scaleX, float scaleY)
        : ScaleTo(duration, scaleX, scaleY), _byX(scaleX), _byY(scaleY) {}
    void startWithTarget(Node* target) override;

private:
    float _byX, _byY;
};

// Turns by the shorter way to an angle in degrees clockwise.
class RotateTo : public ActionInterval {
public:
    static std::shared_ptr<RotateTo> create(float duration, float degrees) {
        return std::make_shared<RotateTo>(duration, degrees);
    }
    RotateTo(float duration, float degrees) : ActionInterval(duration), _end(degrees) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _end;
    float _start = 0.0f;
    float _delta = 0.0f;
};

class RotateBy : public ActionInterval {
public:
    static std::shared_ptr<RotateBy> create(float duration, float degrees) {
        return std::make_shared<RotateBy>(duration, degrees);
    }
    RotateBy(float duration, float degrees) : ActionInterval(duration), _delta(degrees) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _delta;
    float _start = 0.0f;
};

}  // namespace eng
