// Actions that happen at once: a callback, showing, hiding, placing, mirroring, and removing the node.
#pragma once

#include <functional>

#include "engine/action/action.h"
#include "engine/base/vec2.h"

namespace eng {

// Ignores the target node. The action owns the callable and whatever it captures by value;
// anything captured by pointer or reference must still be alive when the action runs.
class CallFunc : public ActionInstant {
public:
    static std::shared_ptr<CallFunc> create(std::function<void()> callback) {
        return std::make_shared<CallFunc>(std::move(callback));
    }
    explicit CallFunc(std::function<void()> callback) : _callback(std::move(callback)) {}

protected:
    void execute() override;

private:
    std::function<void()> _callback;
};

// Sets the flag outright instead of toggling it. A Blink running on the same node writes the flag
// on its own updates and so overrides this.
class Show : public ActionInstant {
public:
    static std::shared_ptr<Show> create() { return std::make_shared<Show>(); }

protected:
    void execute() override;
};

// Only the visible flag changes; the opacity stays as a fade left it.
class Hide : public ActionInstant {
public:
    static std::shared_ptr<Hide> create() { return std::make_shared<Hide>(); }

protected:
    void execute() override;
};

// Sets an absolute position. A stacking move running on the same node takes the jump as a shift of
// its base and carries on from there.
class Place : public ActionInstant {
public:
    static std::shared_ptr<Place> create(const Vec2& position) { return std::make_shared<Place>(position); }
    explicit Place(const Vec2& position) : _position(position) {}

protected:
    void execute() override;

private:
    Vec2 _position;
};

// The argument is the state to end in, not a toggle: create(false) undoes create(true), and
// running either twice changes nothing more.
class FlipX : public ActionInstant {
public:
    static std::shared_ptr<FlipX> create(bool flipped) { return std::make_shared<FlipX>(flipped); }
    explicit FlipX(bool flipped) : _flipped(flipped) {}

protected:
    void execute() override;

private:
    bool _flipped;
};

// Takes the wanted state just as FlipX does; the two axes are set separately.
class FlipY : public ActionInstant {
public:
    static std::shared_ptr<FlipY> create(bool flipped) { return std::make_shared<FlipY>(flipped); }
    explicit FlipY(bool flipped) : _flipped(flipped) {}

protected:
    void execute() override;

private:
    bool _flipped;
};

// Takes the node out of its parent; with cleanup (the default) its actions and timers stop too.
class RemoveSelf : public ActionInstant {
public:
    static std::shared_ptr<RemoveSelf> create(bool cleanup = true) { return std::make_shared<RemoveSelf>(cleanup); }
    explicit RemoveSelf(bool cleanup = true) : _cleanup(cleanup) {}

protected:
    void execute() override;

private:
    // Handed unchanged to removeFromParent().
    bool _cleanup;
};

}  // namespace eng
