// The jobs that move an actor by force: a punch's push, a leap and a throw along a parabola. Each ends with a test
// whether the actor came down on the road; none of them can wait on a stack.
#pragma once

#include <functional>
#include <memory>

#include "app/game/ctrl/control.h"
#include "app/game/ctrl/support/lagrange.h"
#include "app/game/other/enum.h"

// A move run as actions on the actor's node, which may outlive the controller: their ends reach it only while it
// exists.
class ForcedMove : public Control {
protected:
    std::function<void()> whileAlive(std::function<void()> then);
    void setAirborne(bool airborne);

private:
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

// A short move that ends on the road or in the sea: off the road the actor shows its big fright and dies in the
// sea just before that animation ends.
class SeaMove : public ForcedMove {
public:
    void checkIsInSea();

    double _actTime = 0.25;
    double _deathTime = 0.1;
    bool _inSea = false;

protected:
    void moveThenTest(const eng::Vec2& to);
};

// One grid width in the punch's direction (a quarter for the shark).
class PushCtrl : public SeaMove {
public:
    void construct(Object* owner, const morvix::Value& args) override;
    void init(const morvix::Value& data) override;
    void begin() override;
    void finish() override;

    Direction _dir = Direction::None;
    eng::Vec2 _tPos;
};

// The hook tower's drag of an enemy to a drop point in front of the tower: held from the start until the hook
// arrives, then flown there; off the road it falls into the sea. A hook whose tower is gone lets its enemy go.
class PullCtrl : public SeaMove {
public:
    void init(const morvix::Value& data) override;
    void begin() override;
    void update(float dt) override;
    void finish() override;
    void startAct();

    eng::Vec2 _dropPoint;
    int _lobj = 0;  // the hook skill's object id

private:
    bool _acting = false;
};

// A leap to a point, higher and longer the farther it goes up to four grid widths; a weak hop rises 0.4 as high.
class JumpCtrl : public ForcedMove {
public:
    void init(const morvix::Value& data) override;
    void begin() override;
    void finish() override;
    void stop() override;

    // The arc's rise and its time for a leap of that squared length.
    static double height(double distanceSq, bool ill);
    static double duration(double distanceSq);

    eng::Vec2 _target;
    bool _ill = false;
    bool _jumpInSea = false;

private:
    void end(bool landed);
};

// A throw along a parabola to the centre of a cell, closing a growing share of the gap on every frame.
class ThrowCtrl : public ForcedMove {
public:
    static constexpr double ThrowHigh = 400.0;

    void construct(Object* owner, const morvix::Value& args) override;
    void init(const morvix::Value& data) override;
    void begin() override;
    void update(float dt) override;
    void finish() override;
    void stop() override;
    double parabola(double x) const { return _curve(x); }

    int _tNo = 0;
    eng::Vec2 _tPos;
    int _cNo = 0;
    eng::Vec2 _curPos;
    double _useTime = 0.0;
    double _factor = 2.0;
    Quadratic _curve;

private:
    void end(bool landed);
};
