// Actions built from other actions: in turn, together, repeated, forever, at another speed, on another node;
// and the plain wait.
#pragma once

#include <memory>
#include <vector>

#include "engine/action/action.h"

namespace eng {

class DelayTime : public ActionInterval {
public:
    static std::shared_ptr<DelayTime> create(float duration) { return std::make_shared<DelayTime>(duration); }
    explicit DelayTime(float duration) : ActionInterval(duration) {}
    void update(float) override {}
};

// Runs its actions one after the other; time left over by one goes to the next within the same step.
class Sequence : public ActionInterval {
public:
    static std::shared_ptr<Sequence> create(std::vector<std::shared_ptr<FiniteTimeAction>> actions) {
        return std::make_shared<Sequence>(std::move(actions));
    }
    explicit Sequence(std::vector<std::shared_ptr<FiniteTimeAction>> actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    void updateElapsed(double seconds) override;

private:
    void startChild(std::size_t index);

    std::vector<std::shared_ptr<FiniteTimeAction>> _actions;
    std::vector<double> _starts;
    std::size_t _current = 0;
    bool _started = false;
    bool _finished = false;
};

// Runs its actions at the same time; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static std::shared_ptr<Spawn> create(std::vector<std::shared_ptr<FiniteTimeAction>> actions) {
        return std::make_shared<Spawn>(std::move(actions));
    }
    explicit Spawn(std::vector<std::shared_ptr<FiniteTimeAction>> actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    void updateElapsed(double seconds) override;

private:
    std::vector<std::shared_ptr<FiniteTimeAction>> _actions;
    std::vector<bool> _finished;
};

class Repeat : public ActionInterval {
public:
    static std::shared_ptr<Repeat> create(std::shared_ptr<FiniteTimeAction> action, unsigned times) {
        return std::make_shared<Repeat>(std::move(action), times);
    }
    Repeat(std::shared_ptr<FiniteTimeAction> action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    void updateElapsed(double seconds) override;

private:
    std::shared_ptr<FiniteTimeAction> _action;
    unsigned _times;
    unsigned _completed = 0;
};

// Never done; restarts its action as soon as it ends, carrying the leftover time into the next round.
class RepeatForever : public Action {
public:
    static std::shared_ptr<RepeatForever> create(std::shared_ptr<FiniteTimeAction> action) {
        return std::make_shared<RepeatForever>(std::move(action));
    }
    explicit RepeatForever(std::shared_ptr<FiniteTimeAction> action);

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    double advance(double dt) override;

private:
    std::shared_ptr<FiniteTimeAction> _action;
};

// Plays another action faster or slower; the rate may change while it runs.
class Speed : public Action {
public:
    static std::shared_ptr<Speed> create(std::shared_ptr<Action> action, float speed) {
        return std::make_shared<Speed>(std::move(action), speed);
    }
    Speed(std::shared_ptr<Action> action, float speed);

    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    Action* getInnerAction() const { return _action.get(); }

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return _action->isDone(); }
    double advance(double dt) override;

private:
    std::shared_ptr<Action> _action;
    float _speed;
};

// Runs an action on a given node instead of the one it is run on; does nothing once that node is gone.
class TargetedAction : public ActionInterval {
public:
    static std::shared_ptr<TargetedAction> create(const std::shared_ptr<Node>& target,
                                                  std::shared_ptr<FiniteTimeAction> action) {
        return std::make_shared<TargetedAction>(target, std::move(action));
    }
    TargetedAction(const std::shared_ptr<Node>& target, std::shared_ptr<FiniteTimeAction> action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::weak_ptr<Node> _forcedTarget;
    std::shared_ptr<FiniteTimeAction> _action;
    bool _innerStarted = false;
};

}  // namespace eng
