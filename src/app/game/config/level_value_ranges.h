// The ranges the battle takes a level's numbers in. Far above every shipped level, they keep a damaged or hand-made
// value from breaking the arithmetic done on it: the data check names each value outside them, and the battle
// brings such a value to the nearest end of its range.
#pragma once

#include <optional>
#include <string>

#include "morvix/value.h"

namespace level_values {

struct Range {
    double lo;
    double hi;
};

// A stage's ready countdown and a wave's countdown, in seconds: an hour at most.
inline constexpr Range kSeconds{0, 3600};
// The battle coins a stage grants and a wave's award.
inline constexpr Range kCoins{0, 1'000'000};

// "from 0 to 3600".
std::string describe(Range range);
bool holds(const morvix::Value& value, Range range);
// The value brought into the range: a number outside it to its nearest end, what is no number to the low end.
double held(const morvix::Value& value, Range range);
// The cell a level's value names: a whole number from 1 to the map's cell count; nothing otherwise.
std::optional<int> cellOf(const morvix::Value& value, int cellCount);

}  // namespace level_values
