// The wall clock the player record reads: whole seconds of the system clock and local calendar dates.
// Tests derive from it to move time and to pick a time zone.
#pragma once

#include <cstdint>

class PlayerClock {
public:
    virtual ~PlayerClock() = default;

    // Whole seconds since the epoch.
    virtual std::int64_t now() const;
    // The local calendar date of an epoch second as the number YYYYMMDD.
    virtual int localDate(std::int64_t seconds) const;

    // The calendar date of an epoch second shifted by `offsetSeconds` from UTC, as YYYYMMDD.
    static int dateAtOffset(std::int64_t seconds, std::int64_t offsetSeconds);
};
