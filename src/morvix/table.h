// A Lua-like table: an array part holding the keys 1..length() and a keyed part for every other key. Number keys and
// string keys are distinct; a key is never nil or NaN. Tables are shared through TablePtr, so cycles are possible.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "morvix/value.h"

namespace morvix {

class Table {
public:
    // Entries in the order they were added (removals move the last entry into the gap).
    using KeyedPart = std::vector<std::pair<Value, Value>>;

    class Iterator;

    /* ENTRIES */
    // The value under key, or nil.
    const Value& get(const Value& key) const noexcept;
    // Stores value under key; storing nil removes the entry. A nil or NaN key is a programming error.
    void set(const Value& key, Value value);

    /* ARRAY PART */
    // The array length: entries 1..length() are the array part, and entry length() + 1 is absent.
    std::size_t length() const noexcept { return array_.size(); }
    void append(Value value);
    // Inserts at position pos (1..length() + 1), moving the later elements up.
    void insert(std::size_t pos, Value value);
    // Removes and returns the element at pos (1..length()), moving the later elements down; nil when out of range.
    Value remove(std::size_t pos);
    const std::vector<Value>& arrayPart() const noexcept { return array_; }
    const KeyedPart& keyedPart() const noexcept { return keyed_; }

    /* WALKING: array part in order, then the keyed part in no defined order. Changing the value of an existing key
       during a walk is fine; adding or removing keys is not. */
    bool empty() const noexcept;
    // Removes every entry. Tables are reference counted, so a structure that holds itself is only freed once
    // something clears one of its tables.
    void clear() noexcept;
    // Makes room for that many array elements and keyed entries ahead of filling the table.
    void reserve(std::size_t arraySize, std::size_t keyedSize);
    template <typename F>
    void forEach(F&& visit) const {
        for (std::size_t i = 0; i < array_.size(); ++i) {
            if (!array_[i].isNil()) {
                visit(Value(i + 1), array_[i]);
            }
        }
        // By position with the size read at every step, so a visitor that breaks the rule cannot run the walk
        // past the end.
        for (std::size_t i = 0; i < keyed_.size(); ++i) {
            visit(keyed_[i].first, keyed_[i].second);
        }
    }
    Iterator begin() const;
    Iterator end() const;

private:
    // An integral key in 1..length() + 1 addresses the array part; 0 otherwise.
    std::size_t arraySlot(const Value& key) const noexcept;
    void trimArrayEnd();
    void absorbKeyedTail();
    // Position of key in keyed_, or npos.
    std::size_t findKeyed(const Value& key) const noexcept;
    void putKeyed(const Value& key, Value value);
    void eraseKeyedAt(std::size_t position);

    // Most tables of game data hold a handful of named fields, which a flat scan finds faster than a hash lookup;
    // past this many entries a hash index over the positions takes over.
    static constexpr std::size_t kScanLimit = 8;

    std::vector<Value> array_;
    KeyedPart keyed_;
    std::unique_ptr<std::unordered_map<Value, std::size_t, ValueHash>> keyIndex_;
};

class Table::Iterator {
public:
    using value_type = std::pair<const Value&, const Value&>;

    value_type operator*() const;
    Iterator& operator++();
    bool operator==(const Iterator& o) const noexcept { return index_ == o.index_ && keyedIt_ == o.keyedIt_; }

private:
    friend class Table;
    Iterator(const Table* table, std::size_t index, KeyedPart::const_iterator keyedIt);
    void skipHoles();

    const Table* table_;
    std::size_t index_;  // position in the array part; array size once in the keyed part
    KeyedPart::const_iterator keyedIt_;
    Value arrayKey_;
};

}  // namespace morvix
