// Delivers touches and keys to listeners. Node-bound listeners are asked topmost first (reverse draw order)
// and only while their node is on stage, visible and not paused; fixed-priority listeners are asked by
// ascending priority, those below zero before the node-bound ones and the rest after. The order is kept between
// events and sorted again only after a change that can move a listener (a listener added or removed, a subtree
// holding listeners added, removed or given another z), over the nodes that carry listeners alone.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/id_table.h"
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
    // Nodes call this when a change to a subtree with listeners can reorder them.
    void invalidateListenerOrder();

    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }

    /* DISPATCH */
    // `root` is the running scene, whose draw order ranks the node-bound listeners.
    void dispatchTouches(TouchPhase phase, const std::vector<Touch*>& touches, Node* root);
    // One finger, without building a list for it.
    void dispatchTouch(TouchPhase phase, Touch& touch, Node* root);
    void dispatchKey(KeyCode key, bool pressed, Node* root);

private:
    // Keeps the order from being rebuilt under a loop that walks it; a rebuild asked for meanwhile waits.
    class DispatchScope;

    void dispatch(TouchPhase phase, std::span<Touch* const> touches, Node* root);
    void ensureOrder(const Node* root);
    void rankListenerNodes(const Node& node, std::uint32_t& next);
    static bool isListening(const EventListener& listener);
    // True when a listener swallowed the touch.
    bool dispatchOneByOne(TouchPhase phase, Touch& touch);
    void dispatchAllAtOnce(TouchPhase phase, const std::vector<Touch*>& touches);
    void add(const std::shared_ptr<EventListener>& listener);
    // Takes the listener out of the dispatcher's books; true for every listener, for use in erase_if.
    static bool unregister(EventListener& listener);

    std::vector<std::shared_ptr<EventListener>> _listeners;
    unsigned long _nextOrder = 0;
    bool _enabled = true;

    // Every listener that can hear the current root, in the order they are asked.
    std::vector<std::shared_ptr<EventListener>> _ordered;
    std::uint64_t _orderedRootId = 0;
    bool _orderDirty = true;
    int _dispatchDepth = 0;
    // Scratch of the rebuild and of the dispatch, kept so that neither allocates once grown.
    IdTable _drawRank;
    struct SortEntry {
        int group;
        std::int64_t rank;
        unsigned long order;
        std::uint32_t index;
    };
    std::vector<SortEntry> _sortScratch;
    std::vector<Touch*> _unswallowed;
};

}  // namespace eng
