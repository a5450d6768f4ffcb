// Actions that happen at once: a callback, showing, hiding, placing, mirroring, and removing the node.
#pragma once

#include <functional>

#include "engine/action/action.h"
#include "engine/base/vec2.h"

namespace eng {

class CallFunc : public ActionInstant, public Creatable<CallFunc> {
public:
    explicit CallFunc(std::function<void()> callback) : _callback(std::move(callback)) {}

protected:
    void execute() override;

private:
    std::function<void()> _callback;
};

class Show : public ActionInstant, public Creatable<Show> {
protected:
    void execute() override;
};

class Hide : public ActionInstant, public Creatable<Hide> {
protected:
    void execute() override;
};

class Place : public ActionInstant, public Creatable<Place> {
public:
    explicit Place(const Vec2& position) : _position(position) {}

protected:
    void execute() override;

private:
    Vec2 _position;
};

class FlipX : public ActionInstant, public Creatable<FlipX> {
public:
    explicit FlipX(bool flipped) : _flipped(flipped) {}

protected:
    void execute() override;

private:
    bool _flipped;
};

class FlipY : public ActionInstant, public Creatable<FlipY> {
public:
    explicit FlipY(bool flipped) : _flipped(flipped) {}

protected:
    void execute() override;

private:
    bool _flipped;
};

// Takes the node out of its parent; with cleanup (the default) its actions and timers stop too.
class RemoveSelf : public ActionInstant, public Creatable<RemoveSelf> {
public:
    explicit RemoveSelf(bool cleanup = true) : _cleanup(cleanup) {}

protected:
    void execute() override;

private:
    bool _cleanup;
};

}  // namespace eng
