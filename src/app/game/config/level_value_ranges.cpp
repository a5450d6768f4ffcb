/*
 * Tests level numbers against a range, brings them into it, and turns cell values into checked
 * integers.
 */
#include "app/game/config/level_value_ranges.h"

#include <algorithm>
#include <cmath>

namespace level_values {

std::string describe(Range range) {
    return "from " + morvix::Value(range.lo).toString() + " to " + morvix::Value(range.hi).toString();
}

bool holds(const morvix::Value& value, Range range) {
    return value.isNumber() && value.asNumber() >= range.lo && value.asNumber() <= range.hi;
}

// NaN needs its own test because clamp would pass it through: it compares false with both ends.
double held(const morvix::Value& value, Range range) {
    const double number = value.asNumber(range.lo);
    return std::isnan(number) ? range.lo : std::clamp(number, range.lo, range.hi);
}

// With 96 cells, 96 is accepted, while 0, 97 and 3.5 give nothing. The range test runs first, so
// the cast to int cannot overflow.
std::optional<int> cellOf(const morvix::Value& value, int cellCount) {
    if (!holds(value, {1, static_cast<double>(cellCount)}) || value.asNumber() != std::floor(value.asNumber())) {
        return std::nullopt;
    }
    return static_cast<int>(value.asNumber());
}

}  // namespace level_values
