// A double-ended queue addressed by front and back positions: the actors' state machines keep their posted state
// packets in one (pushBack, popFront) and their paused states per slot in another (pushFront, popFront).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

namespace morvix {

template <typename T>
class Queue {
public:
    void pushBack(T item) {
        _items.push_back(std::move(item));
        ++_back;
    }
    void pushFront(T item) {
        _items.push_front(std::move(item));
        --_front;
    }
    // The first item, removed; nothing on an empty queue.
    std::optional<T> popFront() {
        if (empty()) {
            return std::nullopt;
        }
        std::optional<T> item(std::move(_items.front()));
        _items.pop_front();
        ++_front;
        return item;
    }
    // The last item, left in place; null on an empty queue.
    const T* back() const { return empty() ? nullptr : &_items.back(); }
    T* back() { return empty() ? nullptr : &_items.back(); }

    std::size_t size() const { return static_cast<std::size_t>(_back - _front + 1); }
    bool empty() const { return _front > _back; }
    // Positions of the first and last item; they keep counting when the queue runs empty.
    std::int64_t frontIndex() const { return _front; }
    std::int64_t backIndex() const { return _back; }

private:
    std::deque<T> _items;
    std::int64_t _front = 0;
    std::int64_t _back = -1;
};

}  // namespace morvix
