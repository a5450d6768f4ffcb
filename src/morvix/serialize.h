// The stored text of a value: table-constructor notation such as {[1]=5,name="x"}, wrapped as
// "do local ret=... return ret end" when tables are shared or cyclic. The player record keeps table values as "@:"
// followed by this text. The reader is a parser of exactly this notation; it never runs anything.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "morvix/value.h"

namespace morvix {

// Deeper nesting is refused both ways, so a damaged record can neither crash the reader nor be written at all.
inline constexpr int kMaxSerializeDepth = 200;
// Records are small; a text beyond this is taken as damaged.
inline constexpr std::size_t kMaxSerializedBytes = 16u << 20;

// The text of a value, or nothing for a value the notation cannot carry back unchanged: nil, a string holding a
// double quote, a number that is not finite, a key that is neither a number nor a plain name, or deeper nesting
// than kMaxSerializeDepth.
std::optional<std::string> serialize(const Value& value);

// The value of a text of that notation, or nothing (and no partial value) for any text outside it.
std::optional<Value> deserialize(std::string_view text);

}  // namespace morvix
