/*
 * Copies tables, splices one array into another, intersects arrays and tests for empty text. Array
 * inputs are first read into a vector that stops at the first nil, so a hole ends the input and a
 * non-table counts as empty. Results are written through Table's own methods, which keep its two
 * parts consistent.
 */
#include "morvix/table_functions.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "morvix/assert.h"
#include "morvix/table.h"

namespace morvix {

namespace {

// The array elements from 1 up to the first empty one.
std::vector<Value> leadingElements(const Value& array) {
    std::vector<Value> elements;
    if (const Table* t = array.table()) {
        for (const Value& v : t->arrayPart()) {
            if (v.isNil()) {
                break;
            }
            elements.push_back(v);
        }
    }
    return elements;
}

}  // namespace

Value copy(const Value& value, bool shallow) {
    const Table* source = value.table();
    if (source == nullptr) {
        return value;
    }
    // Walked with an explicit work list so that deep data cannot exhaust the stack.
    std::unordered_map<const Table*, Value> copies;
    // These pointers own nothing: value keeps the source tables alive, and the map holds the
    // copies.
    std::vector<std::pair<const Table*, Table*>> pending;
    const auto copyOf = [&](const Table* from) {
        // A table enters the map before its contents are copied, so a cycle or a second reference
        // finds the entry and gets the same copy instead of being queued again.
        auto [it, fresh] = copies.try_emplace(from);
        if (fresh) {
            it->second = Value::newTable();
            pending.emplace_back(from, it->second.table());
        }
        return it->second;
    };
    Value root = copyOf(source);
    while (!pending.empty()) {
        const Table* from = pending.back().first;
        Table* to = pending.back().second;
        pending.pop_back();
        to->reserve(from->length(), from->keyedPart().size());
        from->forEach([&](const Value& key, const Value& v) {
            const Table* sub = v.table();
            // With shallow, a table that holds itself gets a copy whose entry points at the
            // source.
            to->set(key, shallow || sub == nullptr ? v : copyOf(sub));
        });
    }
    return root;
}

void insertTo(const Value& src, const Value& dest, std::size_t pos) {
    // Taken first, so that inserting an array into itself reads the elements as they were.
    const std::vector<Value> elements = leadingElements(src);
    if (elements.empty()) {
        return;
    }
    Table* target = dest.table();
    FZ_ASSERT(target != nullptr, "insertTo: dest is not a table");
    for (const Value& element : elements) {
        if (pos == 0) {
            target->append(element);
        } else {
            // Advancing pos keeps the order: {8,9} put at 2 in {1,2,3} gives {1,8,9,2,3}.
            target->insert(pos++, element);
        }
    }
}

Value intersect(const Value& a, const Value& b) {
    std::unordered_map<Value, int, ValueHash> unmatched;
    for (const Value& v : leadingElements(b)) {
        // Counts the matches each element of b still allows. For a = {2,2,3} and b = {2,3,3}, the
        // second 2 finds its count used up and the result is {2,3}.
        ++unmatched[v];
    }
    Value result;
    for (const Value& element : leadingElements(a)) {
        const auto it = unmatched.find(element);
        if (it == unmatched.end() || it->second == 0) {
            continue;
        }
        --it->second;
        if (result.isNil()) {
            result = Value::newTable();
        }
        result.table()->append(element);
    }
    return result;
}

bool empty(const Value& s) {
    // A table gives false here, even one without entries.
    return s.isNil() || (s.isString() && s.asString().empty());
}

}  // namespace morvix
