// A doubly linked list whose walk survives erasing: the object registry prunes its live pools while walking them and
// the stage runner keeps its wave producers in one. Items are shared handles; an erased item loses its value but
// keeps its links, so a walk standing on it goes on to its successor as it was at the moment of erasure.
#pragma once

#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "morvix/assert.h"

namespace morvix {

template <typename T>
class List {
public:
    class Item {
    public:
        // The value of an item still in its list; an erased item has none.
        T& value() { return *_value; }
        const T& value() const { return *_value; }
        bool erased() const { return _owner == nullptr; }

    private:
        friend class List;
        std::optional<T> _value;
        // Non-owning: an item is owned by its predecessor's _next (the first by the list's _front).
        Item* _prev = nullptr;
        std::shared_ptr<Item> _next;
        const List* _owner = nullptr;
    };
    using ItemPtr = std::shared_ptr<Item>;

    // Walks (item, value) pairs front to back, reading each item's successor at the moment of the step.
    class PairIterator {
    public:
        std::pair<Item&, T&> operator*() const { return {*_current, _current->value()}; }
        PairIterator& operator++() {
            step();
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return _current == nullptr; }

    private:
        friend class List;
        explicit PairIterator(const List& list) : _list(&list) { step(); }
        void step() {
            ItemPtr next = _current ? _current->_next : _list->_front;
            // An erased item whose successor was erased after it leads to another erased item: skip those.
            while (next && next->erased()) {
                next = next->_next;
            }
            _current = std::move(next);
        }

        const List* _list;
        ItemPtr _current;
    };
    struct PairRange {
        const List* list;
        PairIterator begin() const { return PairIterator(*list); }
        std::default_sentinel_t end() const { return {}; }
    };

    /* CONSTRUCTION */
    List() = default;
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    // Unlinks iteratively, so a long list cannot exhaust the stack through a chain of destructors.
    ~List() {
        ItemPtr item = std::move(_front);
        while (item) {
            ItemPtr next = std::move(item->_next);
            item->_value.reset();
            item->_owner = nullptr;
            item = std::move(next);
        }
    }

    /* CHANGES */
    ItemPtr pushBack(T value) {
        auto item = std::make_shared<Item>();
        item->_value.emplace(std::move(value));
        item->_owner = this;
        item->_prev = _back;
        if (_back != nullptr) {
            _back->_next = item;
        } else {
            _front = item;
        }
        _back = item.get();
        return item;
    }
    // Unlinks an item of this list in constant time; erasing an erased item does nothing.
    void erase(Item& item) {
        if (item.erased()) {
            return;
        }
        FZ_ASSERT(item._owner == this, "List:erase: the item belongs to another list");
        // Holds the item while its predecessor's link to it is replaced.
        const ItemPtr self = item._prev != nullptr ? item._prev->_next : _front;
        if (item._prev != nullptr) {
            item._prev->_next = item._next;
        } else {
            _front = item._next;
        }
        if (item._next) {
            item._next->_prev = item._prev;
        } else {
            _back = item._prev;
        }
        item._value.reset();
        item._owner = nullptr;
    }

    /* READS */
    bool empty() const { return _front == nullptr; }
    PairRange pair_iter() const { return PairRange{this}; }

private:
    ItemPtr _front;
    Item* _back = nullptr;
};

}  // namespace morvix
