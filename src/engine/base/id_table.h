// A table from a non-zero 64-bit key (a node's id, an address) to a 32-bit value for bookkeeping that runs every
// frame: open addressing in one array, so once the table has grown, inserting and erasing allocate nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class IdTable {
public:
    /* LOOKUP */
    // The value stored for the key, or null; the pointer lasts until the next insert.
    const std::uint32_t* find(std::uint64_t key) const;
    bool contains(std::uint64_t key) const { return find(key) != nullptr; }
    std::size_t size() const { return _count; }

    /* CHANGES */
    // Inserts the key or overwrites its value. Key 0 marks empty entries and cannot be stored.
    void set(std::uint64_t key, std::uint32_t value);
    void erase(std::uint64_t key);
    // Empties the table, keeping its memory.
    void clear();

private:
    struct Entry {
        std::uint64_t key = 0;
        std::uint32_t value = 0;
    };

    std::size_t home(std::uint64_t key) const;
    void grow();

    std::vector<Entry> _entries;
    std::size_t _count = 0;
};

}  // namespace eng
