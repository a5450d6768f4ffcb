/*
 * Keeps the registered listeners and hands them touches and keys in a sorted order. Adding or
 * removing marks that order dirty, ensureOrder() rebuilds it when a dispatch needs it, and the
 * dispatch loops walk it while a DispatchScope is alive. Callbacks may add, remove or dispatch
 * from inside a walk: the walked list stays as it is, and the listeners' flags, read again at each
 * delivery, decide who still hears the event. Touches pass the one-by-one listeners first, and
 * what those leave goes to the all-at-once listeners.
 */
#include "engine/core/event_dispatcher.h"

#include <algorithm>

#include "engine/core/touch.h"
#include "engine/scene/node.h"

namespace eng {

namespace {

bool hasClaimed(const std::vector<int>& claimed, int id) {
    return std::find(claimed.begin(), claimed.end(), id) != claimed.end();
}

}  // namespace

// Counts the walks of _ordered now running, nested ones included. While the count is above zero,
// ensureOrder() and invalidateListenerOrder() leave the list alone, so its iterators stay valid
// and its shared pointers keep a removed listener alive until its callback has returned.
class EventDispatcher::DispatchScope {
public:
    explicit DispatchScope(EventDispatcher& dispatcher) : _dispatcher(dispatcher) { ++_dispatcher._dispatchDepth; }
    ~DispatchScope() {
        // Listeners removed during the walk are let go once nothing walks the order any more.
        if (--_dispatcher._dispatchDepth == 0 && _dispatcher._orderDirty) {
            _dispatcher._ordered.clear();
        }
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    EventDispatcher& _dispatcher;
};

/* LISTENERS */

void EventDispatcher::add(const std::shared_ptr<EventListener>& listener) {
    listener->_registered = true;
    listener->_order = _nextOrder++;
    _listeners.push_back(listener);
    // This +1 has to be matched by the -1 in unregister(): the methods that work on a target skip
    // a node whose count reads zero, so a missed step would hide its listeners from them.
    if (listener->_node != nullptr) {
        listener->_node->countListeners(1);
    }
    invalidateListenerOrder();
}

// _node is left set here, so code that meets a removed listener during a walk must test
// _registered before it touches the node.
bool EventDispatcher::unregister(EventListener& listener) {
    listener._registered = false;
    if (listener._node != nullptr) {
        listener._node->countListeners(-1);
    }
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(const std::shared_ptr<EventListener>& listener,
                                                             Node* node) {
    if (!listener || listener->_registered || node == nullptr) {
        return;
    }
    listener->_node = node;
    listener->_fixedPriority = 0;
    // Listeners of a node that is not running yet start paused and stay silent until
    // resumeEventListenersForTarget() is called for that node.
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
    const auto removed =
        std::erase_if(_listeners, [listener](const auto& l) { return l.get() == listener && unregister(*l); });
    if (removed > 0) {
        invalidateListenerOrder();
    }
}

void EventDispatcher::removeEventListenersForTarget(const Node* node, bool recursive) {
    if (node == nullptr || node->_subtreeListeners == 0) {
        return;
    }
    if (node->_ownListeners > 0) {
        std::erase_if(_listeners, [node](const auto& l) { return l->_node == node && unregister(*l); });
        invalidateListenerOrder();
    }
    if (recursive) {
        for (const auto& child : node->getChildren()) {
            removeEventListenersForTarget(child.get(), true);
        }
    }
}

void EventDispatcher::removeAllEventListeners() {
    for (const auto& l : _listeners) {
        unregister(*l);
    }
    _listeners.clear();
    invalidateListenerOrder();
}

void EventDispatcher::pauseEventListenersForTarget(const Node* node) {
    if (node == nullptr || node->_ownListeners == 0) {
        return;
    }
    // Pausing leaves the order valid, since isListening() reads the flag at delivery; a pause made
    // by a callback already holds for listeners later in the same walk.
    for (const auto& l : _listeners) {
        if (l->_node == node) {
            l->_paused = true;
        }
    }
}

void EventDispatcher::resumeEventListenersForTarget(const Node* node) {
    if (node == nullptr || node->_ownListeners == 0) {
        return;
    }
    for (const auto& l : _listeners) {
        if (l->_node == node) {
            l->_paused = false;
        }
    }
}

void EventDispatcher::invalidateListenerOrder() {
    _orderDirty = true;
    // Outside a walk the list is emptied at once, which also drops its share in removed listeners;
    // inside one only the flag is set, and the outermost DispatchScope clears the list.
    if (_dispatchDepth == 0) {
        _ordered.clear();
    }
}

/* ORDER */

void EventDispatcher::rankListenerNodes(const Node& node, std::uint32_t& next) {
    // Draw order: children below zero, the node, the others; subtrees without listeners are skipped whole.
    const auto& children = node.getChildren();
    std::size_t i = 0;
    // Relies on getChildren() being sorted by z: with z values -1, 0 and 2 this loop stops at
    // index 1 and the second loop carries on from there.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        if (children[i]->_subtreeListeners > 0) {
            rankListenerNodes(*children[i], next);
        }
    }
    if (node._ownListeners > 0) {
        _drawRank.set(node.getId(), next++);
    }
    for (; i < children.size(); ++i) {
        if (children[i]->_subtreeListeners > 0) {
            rankListenerNodes(*children[i], next);
        }
    }
}

void EventDispatcher::ensureOrder(const Node* root) {
    const std::uint64_t rootId = root == nullptr ? 0 : root->getId();
    // A nested dispatch keeps the outer walk's order, even for another root. Id 0 stands for no
    // root.
    if (_dispatchDepth > 0 || (!_orderDirty && rootId == _orderedRootId)) {
        return;
    }
    _drawRank.clear();
    if (root != nullptr && root->_subtreeListeners > 0) {
        std::uint32_t next = 0;
        rankListenerNodes(*root, next);
    }
    // Negative fixed priorities, then the node-bound listeners topmost first, then positive priorities; a node's
    // own listeners and equal priorities in the order they were added. Listeners off the root's tree are left out.
    _sortScratch.clear();
    for (std::size_t i = 0; i < _listeners.size(); ++i) {
        const EventListener& l = *_listeners[i];
        const auto index = static_cast<std::uint32_t>(i);
        if (l._node == nullptr) {
            _sortScratch.push_back({l._fixedPriority < 0 ? 0 : 2, l._fixedPriority, l._order, index});
        } else if (const std::uint32_t* rank = _drawRank.find(l._node->getId())) {
            // Negating the rank puts the node drawn last in front: nodes ranked 0, 1 and 2 get -0,
            // -1 and -2, so the one ranked 2 is asked first.
            _sortScratch.push_back({1, -static_cast<std::int64_t>(*rank), l._order, index});
        }
    }
    std::sort(_sortScratch.begin(), _sortScratch.end(), [](const SortEntry& a, const SortEntry& b) {
        if (a.group != b.group) {
            return a.group < b.group;
        }
        return a.rank != b.rank ? a.rank < b.rank : a.order < b.order;
    });
    _ordered.clear();
    for (const SortEntry& entry : _sortScratch) {
        _ordered.push_back(_listeners[entry.index]);
    }
    _orderedRootId = rootId;
    _orderDirty = false;
}

/* DISPATCH */

bool EventDispatcher::isListening(const EventListener& listener) {
    return listener._registered && listener._enabled && !listener._paused &&
           (listener._node == nullptr || listener._node->isRunning());
}

void EventDispatcher::dispatchTouches(TouchPhase phase, const std::vector<Touch*>& touches, Node* root) {
    dispatch(phase, touches, root);
}

void EventDispatcher::dispatchTouch(TouchPhase phase, Touch& touch, Node* root) {
    Touch* const one = &touch;
    dispatch(phase, {&one, 1}, root);
}

void EventDispatcher::dispatch(TouchPhase phase, std::span<Touch* const> touches, Node* root) {
    if (!_enabled || touches.empty()) {
        return;
    }
    // The member list serves the outermost dispatch; one started from a listener gets its own.
    std::vector<Touch*> nested;
    std::vector<Touch*>& unswallowed = _dispatchDepth == 0 ? _unswallowed : nested;
    unswallowed.clear();
    // Has to come before the scope, because ensureOrder() does nothing while a walk is counted;
    // the block below ends its scope early for the same reason.
    ensureOrder(root);
    {
        const DispatchScope scope(*this);
        for (Touch* touch : touches) {
            if (!dispatchOneByOne(phase, *touch)) {
                unswallowed.push_back(touch);
            }
        }
    }
    if (unswallowed.empty()) {
        return;
    }
    // Listeners that the one-by-one callbacks added hear the rest of the same event.
    ensureOrder(root);
    const DispatchScope scope(*this);
    dispatchAllAtOnce(phase, unswallowed);
}

bool EventDispatcher::dispatchOneByOne(TouchPhase phase, Touch& touch) {
    Event event(Event::Type::Touch);
    for (const auto& base : _ordered) {
        if (base->getType() != EventListener::Type::TouchOneByOne) {
            continue;
        }
        auto& l = static_cast<EventListenerTouchOneByOne&>(*base);
        bool delivered = false;
        if (phase == TouchPhase::Began) {
            // A touch may only be claimed where it can be seen: hidden or paused nodes take no touches.
            if (!isListening(l) || (l._node != nullptr && !l._node->isVisibleOnStage()) || !l.onTouchBegan) {
                continue;
            }
            event.setCurrentTarget(l._node);
            delivered = l.onTouchBegan(touch, event);
            // A listener removed by its own callback records no claim, though its answer still
            // counts for swallowing below.
            if (delivered && l._registered) {
                l._claimedTouchIds.push_back(touch.getId());
            }
        } else {
            if (!hasClaimed(l._claimedTouchIds, touch.getId())) {
                continue;
            }
            // The claim is dropped before the listening check, so a paused listener does not keep
            // the id and a later touch with the same id starts unclaimed.
            if (phase != TouchPhase::Moved) {
                std::erase(l._claimedTouchIds, touch.getId());
            }
            // Visibility is not asked here: a claimed touch keeps reaching its listener after the
            // node is hidden. A paused claimant is passed over and swallows nothing for this
            // event.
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
            // Counts as delivered without a callback too, so a swallowing listener that only
            // handles began still blocks those below it.
            delivered = true;
        }
        // Stopping the event returns true as well, which keeps the touch from the all-at-once
        // listeners. Without swallowing or stopping, several listeners can claim the same touch.
        if ((delivered && l._swallowTouches) || event.isStopped()) {
            return true;
        }
    }
    return false;
}

void EventDispatcher::dispatchAllAtOnce(TouchPhase phase, const std::vector<Touch*>& touches) {
    Event event(Event::Type::Touch);
    for (const auto& base : _ordered) {
        if (base->getType() != EventListener::Type::TouchAllAtOnce) {
            continue;
        }
        auto& l = static_cast<EventListenerTouchAllAtOnce&>(*base);
        // One-by-one touches are checked for visibility at began alone, but here each phase is
        // checked, so a node hidden between began and ended gets no ended.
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
    ensureOrder(root);
    const DispatchScope scope(*this);
    Event event(Event::Type::Keyboard);
    for (const auto& base : _ordered) {
        if (base->getType() != EventListener::Type::Keyboard) {
            continue;
        }
        auto& l = static_cast<EventListenerKeyboard&>(*base);
        // Visibility plays no part for keys: a listener on a hidden node can hear them while the
        // node runs.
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
