// The base of everything a node can run over time. Actions step by frame time; an action that finishes
// within a step hands the rest of the step back, so chained actions lose no time whatever the frame length.
#pragma once

#include <cstdint>
#include <memory>

namespace eng {

class Node;

class Action {
public:
    static constexpr int INVALID_TAG = -1;

    Action() = default;
    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    /* RUNNING */
    // Binds the action to its node and rewinds it to the beginning.
    virtual void startWithTarget(Node* target);
    // Called once when the action finishes or is stopped early.
    virtual void stop();
    virtual bool isDone() const = 0;
    // Advances by dt seconds and returns the part of dt left after the action finished (0 while it runs on).
    virtual double advance(double dt) = 0;

    /* TAGS AND TARGET */
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    Node* getTarget() const { return _target; }
    // The node the action was started on, kept after stop (the target is cleared then).
    Node* getOriginalTarget() const { return _originalTarget; }
    // The original target's id, which stays meaningful after that node is gone (0 before the first start).
    std::uint64_t getOriginalTargetId() const { return _originalTargetId; }

protected:
    // Lets wrappers run an inner action on a node other than their own.
    void setTarget(Node* target) { _target = target; }

private:
    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    std::uint64_t _originalTargetId = 0;
    int _tag = INVALID_TAG;
};

// An action with a known length in seconds, whose state is a pure function of its progress t in [0, 1].
class FiniteTimeAction : public Action {
public:
    explicit FiniteTimeAction(float duration) : _duration(duration) {}

    float getDuration() const { return _duration; }
    // Sets the state for progress t (0 start, 1 end); easings may pass values outside [0, 1].
    virtual void update(float t) = 0;

protected:
    void setDuration(float duration) { _duration = duration; }

private:
    float _duration;
};

// An action that plays out over its duration.
class ActionInterval : public FiniteTimeAction {
public:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

    void startWithTarget(Node* target) override;
    bool isDone() const override;
    double advance(double dt) override;
    double getElapsed() const { return _elapsed; }

protected:
    // Sets the state for a time in seconds since the start; composites override it to place their children
    // by exact time rather than by a rounded fraction.
    virtual void updateElapsed(double seconds);

private:
    double _elapsed = 0.0;
};

// An action that happens at once on the step that reaches it.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant() : FiniteTimeAction(0.0f) {}

    void startWithTarget(Node* target) override;
    bool isDone() const override { return _done; }
    double advance(double dt) override;
    void update(float t) override;

protected:
    virtual void execute() = 0;

private:
    bool _done = false;
};

// Times closer than this count as equal, so float frame steps that sum to a duration do finish it.
inline constexpr double TIME_EPSILON = 1e-6;

}  // namespace eng
