// The ranges the player record reads its stored numbers into, so that a damaged or tampered value can neither stop
// the game nor overflow the arithmetic done on it, and the saturating arithmetic of its counts.
#pragma once

#include <climits>
#include <cstdint>
#include <optional>

#include "morvix/value.h"

namespace stored_range {

struct Range {
    double lo;
    double hi;
};

// 2^53: the largest whole number every stored form of the record (numbers are doubles) keeps exact.
inline constexpr std::int64_t kMaxCount = std::int64_t{1} << 53;
// The last second of the year 9999.
inline constexpr std::int64_t kMaxTime = 253'402'300'799;

inline constexpr Range kCount{-static_cast<double>(kMaxCount), static_cast<double>(kMaxCount)};
inline constexpr Range kStock{0, static_cast<double>(kMaxCount)};
inline constexpr Range kTime{0, static_cast<double>(kMaxTime)};
inline constexpr Range kFlag{0, 1};
inline constexpr Range kStars{1, 3};
inline constexpr Range kWhole{0, INT_MAX};
// A level or chapter id, with room for the id after it.
inline constexpr Range kLevelId{0, INT_MAX - 1};

// The number a stored value stands for: a number, or a digit text as its number; nothing otherwise.
std::optional<double> numberOf(const morvix::Value& value);

// The stored number brought into the range; nothing when it lies in it already or is no number.
std::optional<double> outOfRange(const morvix::Value& value, Range range);

// a + b, held within the counts' range.
std::int64_t addCounts(std::int64_t a, std::int64_t b);

}  // namespace stored_range
