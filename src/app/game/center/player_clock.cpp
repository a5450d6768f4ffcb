/*
 * Reads the system clock in whole seconds and turns epoch seconds into YYYYMMDD numbers, by the
 * local time zone or by a given offset.
 */
#include "app/game/center/player_clock.h"

#include <chrono>
#include <ctime>

namespace {

int dateNumber(const std::tm& tm) {
    return (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}

}  // namespace

std::int64_t PlayerClock::now() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int PlayerClock::localDate(std::int64_t seconds) const {
    const auto t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return dateNumber(tm);
}

int PlayerClock::dateAtOffset(std::int64_t seconds, std::int64_t offsetSeconds) {
    // The offset is added before a UTC breakdown, so the machine's time zone does not affect the
    // result.
    const auto t = static_cast<std::time_t>(seconds + offsetSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return dateNumber(tm);
}
