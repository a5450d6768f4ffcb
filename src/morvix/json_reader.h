// Turns JSON text into a Value: objects become tables, arrays become lists counted from 1, null becomes nil, and
// object keys that are whole numbers in text ("1", "10001") become number keys.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "morvix/value.h"

namespace morvix {

struct JsonError {
    std::size_t line = 0;
    std::size_t column = 0;
    std::string message;
};

// Nesting deeper than this is refused: no real data file comes close, and it keeps damaged input from exhausting
// the stack of whoever walks the result.
inline constexpr int kMaxJsonDepth = 200;

// The decoded value, or nothing with error filled in.
std::optional<Value> parseJson(std::string_view text, JsonError& error);

}  // namespace morvix
