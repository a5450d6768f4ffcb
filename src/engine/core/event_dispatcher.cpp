#include "engine/core/event_dispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/touch.h"
#include "engine/scene/node.h"

namespace eng {

namespace {

// Numbers every node of the tree in the order it is drawn: children below zero, the node, the others.
void numberInDrawOrder(const Node& node, std::unordered_map<const Node*, int>& order, int& next) {
    const auto& children = node.getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(*children[i], order, next);
    }
    order[&node] = next++;
    for (; i < children.size(); ++i) {
        numberInDrawOrder(*children[i], order, next);
    }
}

bool hasClaimed(const std::vector<int>& claimed, int id) {
    return std::find(claimed.begin(), claimed.end(), id) != claimed.end();
}

}  // namespace

/* LISTENERS */

void EventDispatcher::add(const std::shared_ptr<EventListener>& listener) {
    listener->_registered = true;
    listener->_order = _nextOrder++;
    _listeners.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(const std::shared_ptr<EventListener>& listener,
                                                             Node* node) {
    if (!listener || listener->_registered || node == nullptr) {
        return;
    }
    listener->_node = node;
    listener->_fixedPriority = 0;
    listener->_paused = !node->isRunning() || node->isPaused();
    add(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(const std::shared_ptr<EventListener>& listener, int priority) {
    if (!listener || listener->_registered) {
        return;
    }
    listener->_node = nullptr;
    listener->_fixedPriority = priority;
    listener->_paused = false;
    add(listener);
}

void EventDispatcher::removeEventListener(const EventListener* listener) {
    std::erase_if(_listeners, [listener](const auto& l) {
        if (l.get() != listener) {
            return false;
        }
        l->_registered = false;
        return true;
    });
}

void EventDispatcher::removeEventListenersForTarget(const Node* node, bool recursive) {
    std::erase_if(_listeners, [node](const auto& l) {
        if (l->_node != node) {
            return false;
        }
        l->_registered = false;
        return true;
    });
    if (recursive && node != nullptr) {
        node->forEachDescendant([this](Node& child) { removeEventListenersForTarget(&child, false); });
    }
}

void EventDispatcher::removeAllEventListeners() {
    for (const auto& l : _listeners) {
        l->_registered = false;
    }
    _listeners.clear();
}

void EventDispatcher::pauseEventListenersForTarget(const Node* node) {
    for (const auto& l : _listeners) {
        if (l->_node == node) {
            l->_paused = true;
        }
    }
}

void EventDispatcher::resumeEventListenersForTarget(const Node* node) {
    for (const auto& l : _listeners) {
        if (l->_node == node) {
            l->_paused = false;
        }
    }
}

/* DISPATCH */

bool EventDispatcher::isListening(const EventListener& listener) {
    return listener._registered && listener._enabled && !listener._paused &&
           (listener._node == nullptr || listener._node->isRunning());
}

std::vector<std::shared_ptr<EventListener>> EventDispatcher::orderedListeners(EventListener::Type type,
                                                                              Node* root) const {
    std::unordered_map<const Node*, int> drawOrder;
    if (root != nullptr) {
        int next = 0;
        numberInDrawOrder(*root, drawOrder, next);
    }
    std::vector<std::shared_ptr<EventListener>> order;
    for (const auto& l : _listeners) {
        if (l->getType() == type && (l->_node == nullptr || drawOrder.contains(l->_node))) {
            order.push_back(l);
        }
    }
    // Negative fixed priorities, then the node-bound listeners topmost first, then positive priorities.
    const auto rank = [&drawOrder](const EventListener& l) {
        if (l._node == nullptr) {
            return std::make_pair(l._fixedPriority < 0 ? 0 : 2, l._fixedPriority);
        }
        return std::make_pair(1, -drawOrder.at(l._node));
    };
    std::stable_sort(order.begin(), order.end(), [&rank](const auto& a, const auto& b) {
        const auto ra = rank(*a);
        const auto rb = rank(*b);
        return ra != rb ? ra < rb : a->_order < b->_order;
    });
    return order;
}

void EventDispatcher::dispatchTouches(TouchPhase phase, const std::vector<Touch*>& touches, Node* root) {
    if (!_enabled || touches.empty()) {
        return;
    }
    const auto oneByOne = orderedListeners(EventListener::Type::TouchOneByOne, root);
    std::vector<Touch*> unswallowed;
    for (Touch* touch : touches) {
        if (!dispatchOneByOne(phase, *touch, oneByOne)) {
            unswallowed.push_back(touch);
        }
    }
    dispatchAllAtOnce(phase, unswallowed, orderedListeners(EventListener::Type::TouchAllAtOnce, root));
}

bool EventDispatcher::dispatchOneByOne(TouchPhase phase, Touch& touch,
                                       const std::vector<std::shared_ptr<EventListener>>& order) {
    Event event(Event::Type::Touch);
    for (const auto& base : order) {
        auto& l = static_cast<EventListenerTouchOneByOne&>(*base);
        bool delivered = false;
        if (phase == TouchPhase::Began) {
            // A touch may only be claimed where it can be seen: hidden or paused nodes take no touches.
            if (!isListening(l) || (l._node != nullptr && !l._node->isVisibleOnStage()) || !l.onTouchBegan) {
                continue;
            }
            event.setCurrentTarget(l._node);
            delivered = l.onTouchBegan(touch, event);
            if (delivered && l._registered) {
                l._claimedTouchIds.push_back(touch.getId());
            }
        } else {
            if (!hasClaimed(l._claimedTouchIds, touch.getId())) {
                continue;
            }
            if (phase != TouchPhase::Moved) {
                std::erase(l._claimedTouchIds, touch.getId());
            }
            if (!isListening(l)) {
                continue;
            }
            event.setCurrentTarget(l._node);
            const auto& callback = phase == TouchPhase::Moved   ? l.onTouchMoved
                                   : phase == TouchPhase::Ended ? l.onTouchEnded
                                                                : l.onTouchCancelled;
            if (callback) {
                callback(touch, event);
            }
            delivered = true;
        }
        if ((delivered && l._swallowTouches) || event.isStopped()) {
            return true;
        }
    }
    return false;
}

void EventDispatcher::dispatchAllAtOnce(TouchPhase phase, const std::vector<Touch*>& touches,
                                        const std::vector<std::shared_ptr<EventListener>>& order) {
    if (touches.empty()) {
        return;
    }
    Event event(Event::Type::Touch);
    for (const auto& base : order) {
        auto& l = static_cast<EventListenerTouchAllAtOnce&>(*base);
        if (!isListening(l) || (l._node != nullptr && !l._node->isVisibleOnStage())) {
            continue;
        }
        event.setCurrentTarget(l._node);
        const auto& callback = phase == TouchPhase::Began   ? l.onTouchesBegan
                               : phase == TouchPhase::Moved ? l.onTouchesMoved
                               : phase == TouchPhase::Ended ? l.onTouchesEnded
                                                            : l.onTouchesCancelled;
        if (callback) {
            callback(touches, event);
        }
        if (event.isStopped()) {
            return;
        }
    }
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed, Node* root) {
    if (!_enabled) {
        return;
    }
    Event event(Event::Type::Keyboard);
    for (const auto& base : orderedListeners(EventListener::Type::Keyboard, root)) {
        auto& l = static_cast<EventListenerKeyboard&>(*base);
        if (!isListening(l)) {
            continue;
        }
        event.setCurrentTarget(l._node);
        const auto& callback = pressed ? l.onKeyPressed : l.onKeyReleased;
        if (callback) {
            callback(key, event);
        }
        if (event.isStopped()) {
            return;
        }
    }
}

}  // namespace eng
