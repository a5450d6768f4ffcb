// Delivers touches and keys to listeners. Node-bound listeners are asked topmost first (reverse draw order)
// and only while their node is on stage, visible and not paused; fixed-priority listeners are asked by
// ascending priority, those below zero before the node-bound ones and the rest after.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/event_listener.h"
#include "engine/core/key_code.h"

namespace eng {

class Node;
class Touch;

class EventDispatcher {
public:
    enum class TouchPhase { Began, Moved, Ended, Cancelled };

    /* LISTENERS */
    void addEventListenerWithSceneGraphPriority(const std::shared_ptr<EventListener>& listener, Node* node);
    // Priority 0 is reserved for node-bound listeners.
    void addEventListenerWithFixedPriority(const std::shared_ptr<EventListener>& listener, int priority);
    void removeEventListener(const EventListener* listener);
    void removeEventListenersForTarget(const Node* node, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(const Node* node);
    void resumeEventListenersForTarget(const Node* node);

    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }

    /* DISPATCH */
    // `root` is the running scene, whose draw order ranks the node-bound listeners.
    void dispatchTouches(TouchPhase phase, const std::vector<Touch*>& touches, Node* root);
    void dispatchKey(KeyCode key, bool pressed, Node* root);

private:
    std::vector<std::shared_ptr<EventListener>> orderedListeners(EventListener::Type type, Node* root) const;
    static bool isListening(const EventListener& listener);
    // True when a listener swallowed the touch.
    bool dispatchOneByOne(TouchPhase phase, Touch& touch, const std::vector<std::shared_ptr<EventListener>>& order);
    void dispatchAllAtOnce(TouchPhase phase, const std::vector<Touch*>& touches,
                           const std::vector<std::shared_ptr<EventListener>>& order);
    void add(const std::shared_ptr<EventListener>& listener);

    std::vector<std::shared_ptr<EventListener>> _listeners;
    unsigned long _nextOrder = 0;
    bool _enabled = true;
};

}  // namespace eng
