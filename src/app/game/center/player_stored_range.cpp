/*
 * Reads a stored value as a number, then reports a replacement only when that number lies outside
 * its range, so an empty result means there is nothing to correct.
 */
#include "app/game/center/player_stored_range.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace stored_range {

std::optional<double> numberOf(const morvix::Value& value) {
    if (value.isNumber()) {
        return value.asNumber();
    }
    const std::string_view text = value.asString();
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    double number = 0;
    // On overflow from_chars leaves number at 0, which would be clamped to the wrong end; infinity
    // lands on the upper limit.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc::result_out_of_range) {
        number = HUGE_VAL;
    }
    return number;
}

std::optional<double> outOfRange(const morvix::Value& value, Range range) {
    const std::optional<double> number = numberOf(value);
    if (!number || (*number >= range.lo && *number <= range.hi)) {
        return std::nullopt;
    }
    return std::clamp(*number, range.lo, range.hi);
}

std::int64_t addCounts(std::int64_t a, std::int64_t b) {
    // Both held to 2^53 first, their sum cannot overflow.
    const auto held = [](std::int64_t n) { return std::clamp(n, -kMaxCount, kMaxCount); };
    return held(held(a) + held(b));
}

}  // namespace stored_range
