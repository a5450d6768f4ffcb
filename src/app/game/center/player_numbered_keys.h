// The record's numbered keys: ids made by writing one number's digits after another's (enemy 3 at level 1 is
// handbook entry 231, the claimed flag of task 12 is achievement record 912).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace player_keys {

// The whole number a digit text stands for; nothing for an empty text, any other character or an overflow.
std::optional<std::int64_t> parseDigits(std::string_view digits);

// `head` followed by the digits of `tail`, read as one number.
std::optional<std::int64_t> join(std::int64_t head, std::string_view tail);
inline std::optional<std::int64_t> join(std::int64_t head, std::int64_t tail) {
    return join(head, std::to_string(tail));
}

}  // namespace player_keys
