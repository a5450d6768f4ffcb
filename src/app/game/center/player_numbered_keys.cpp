/*
 * Reads and joins decimal digits strictly, so that a malformed or overflowing key gives nothing
 * instead of a wrong number.
 */
#include "app/game/center/player_numbered_keys.h"

#include <charconv>

namespace player_keys {

std::optional<std::int64_t> parseDigits(std::string_view digits) {
    std::int64_t value = 0;
    const char* end = digits.data() + digits.size();
    if (digits.empty() || digits.front() == '-' || digits.front() == '+') {
        return std::nullopt;
    }
    const auto result = std::from_chars(digits.data(), end, value);
    // from_chars stops quietly at the first other character: "12a" gives 12 with the pointer short
    // of the end.
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> join(std::int64_t head, std::string_view tail) {
    if (head < 0 || !parseDigits(tail)) {
        return std::nullopt;
    }
    return parseDigits(std::to_string(head) + std::string(tail));
}

}  // namespace player_keys
