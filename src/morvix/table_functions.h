// General functions over values and tables: deep copies that keep sharing and cycles, array insertion, ordered
// intersection and the empty-text test.
#pragma once

#include <cstddef>

#include "morvix/value.h"

namespace morvix {

// A copy of a table; any other value comes back unchanged. A deep copy copies each source table once, so the copy
// has the same sharing and the same cycles as the source; keys are shared, never copied. With shallow the values
// are taken over as they are.
Value copy(const Value& value, bool shallow = false);

// Puts the elements of the array src (from 1 up to its first empty element) into the array dest: appended, or with
// pos from 1 inserted one after another from pos on, moving dest's later elements up. A src that is no table does
// nothing; a dest that is no table is a programming error.
void insertTo(const Value& src, const Value& dest, std::size_t pos = 0);

// The elements of a that equal an element of b not matched before, in a's order; nil when there are none. Both
// arrays count from 1 up to their first empty element.
Value intersect(const Value& a, const Value& b);

// True for nil and for the empty string.
bool empty(const Value& s);

}  // namespace morvix
