#include "engine/base/id_table.h"

#include <utility>

namespace eng {

namespace {

constexpr std::size_t MIN_CAPACITY = 16;

}  // namespace

std::size_t IdTable::home(std::uint64_t key) const {
    // Fibonacci hashing spreads the consecutive ids that nodes get over the whole table.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (_entries.size() - 1);
}

const std::uint32_t* IdTable::find(std::uint64_t key) const {
    if (_count == 0 || key == 0) {
        return nullptr;
    }
    const std::size_t mask = _entries.size() - 1;
    for (std::size_t i = home(key);; i = (i + 1) & mask) {
        const Entry& entry = _entries[i];
        if (entry.key == key) {
            return &entry.value;
        }
        if (entry.key == 0) {
            return nullptr;
        }
    }
}

void IdTable::set(std::uint64_t key, std::uint32_t value) {
    if (key == 0) {
        return;
    }
    // At most half full, so probes stay short and a free entry always ends them.
    if ((_count + 1) * 2 > _entries.size()) {
        grow();
    }
    const std::size_t mask = _entries.size() - 1;
    for (std::size_t i = home(key);; i = (i + 1) & mask) {
        Entry& entry = _entries[i];
        if (entry.key == key) {
            entry.value = value;
            return;
        }
        if (entry.key == 0) {
            entry = {key, value};
            ++_count;
            return;
        }
    }
}

void IdTable::erase(std::uint64_t key) {
    if (_count == 0 || key == 0) {
        return;
    }
    const std::size_t mask = _entries.size() - 1;
    std::size_t hole = home(key);
    while (_entries[hole].key != key) {
        if (_entries[hole].key == 0) {
            return;
        }
        hole = (hole + 1) & mask;
    }
    // Backward shift: later entries of the same run move into the hole, so no tombstones pile up.
    for (std::size_t next = (hole + 1) & mask; _entries[next].key != 0; next = (next + 1) & mask) {
        const std::size_t want = home(_entries[next].key);
        // The entry may fill the hole unless its home lies cyclically in (hole, next].
        const bool homeBetween = hole <= next ? (hole < want && want <= next) : (hole < want || want <= next);
        if (!homeBetween) {
            _entries[hole] = _entries[next];
            hole = next;
        }
    }
    _entries[hole] = {};
    --_count;
}

void IdTable::clear() {
    for (Entry& entry : _entries) {
        entry = {};
    }
    _count = 0;
}

void IdTable::grow() {
    std::vector<Entry> old = std::move(_entries);
    _entries.assign(old.empty() ? MIN_CAPACITY : old.size() * 2, Entry{});
    _count = 0;
    for (const Entry& entry : old) {
        if (entry.key != 0) {
            set(entry.key, entry.value);
        }
    }
}

}  // namespace eng
