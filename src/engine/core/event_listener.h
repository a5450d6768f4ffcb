// Listeners for touches (one finger at a time with claiming and swallowing, or all fingers at once) and for
// keys. A listener is bound either to a node, ordered by draw order, or to a fixed priority.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/key_code.h"

namespace eng {

class Node;
class Touch;

class EventListener {
public:
    enum class Type { TouchOneByOne, TouchAllAtOnce, Keyboard };

    explicit EventListener(Type type) : _type(type) {}
    virtual ~EventListener() = default;
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

    Type getType() const { return _type; }
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }

private:
    friend class EventDispatcher;

    Type _type;
    bool _enabled = true;
    // Set by the dispatcher.
    Node* _node = nullptr;
    int _fixedPriority = 0;
    bool _paused = false;
    bool _registered = false;
    unsigned long _order = 0;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}

    // Return true from began to claim the touch: only claimed touches reach moved, ended and cancelled.
    std::function<bool(Touch&, Event&)> onTouchBegan;
    std::function<void(Touch&, Event&)> onTouchMoved;
    std::function<void(Touch&, Event&)> onTouchEnded;
    std::function<void(Touch&, Event&)> onTouchCancelled;

    // A claimed touch is not offered to listeners below this one.
    bool isSwallowTouches() const { return _swallowTouches; }
    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }

private:
    friend class EventDispatcher;

    bool _swallowTouches = false;
    std::vector<int> _claimedTouchIds;
};

class EventListenerTouchAllAtOnce : public EventListener {
public:
    EventListenerTouchAllAtOnce() : EventListener(Type::TouchAllAtOnce) {}

    std::function<void(const std::vector<Touch*>&, Event&)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event&)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event&)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event&)> onTouchesCancelled;
};

class EventListenerKeyboard : public EventListener {
public:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}

    std::function<void(KeyCode, Event&)> onKeyPressed;
    std::function<void(KeyCode, Event&)> onKeyReleased;
};

}  // namespace eng
