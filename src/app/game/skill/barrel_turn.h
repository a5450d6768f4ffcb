// One frame of a tower turning its aim toward a target, as the cannon and the hook do: a gap of 40 degrees or more
// closes at ten times the gap a second, a nearer one halves each frame, and within 4 degrees the aim holds and
// counts as on target. Angles are degrees counter-clockwise from +x and are never wrapped.
#pragma once

#include <cmath>

#include "morvix/common_math.h"

namespace barrel_turn {

inline constexpr double kAimedWithin = 4.0;
inline constexpr double kHalvingBelow = 40.0;
inline constexpr double kTurnRate = 10.0;

// Turns `aim` toward `toward`; true when it was already on target, and then `aim` is left as it was.
inline bool step(double& aim, double toward, double dt) {
    const double d = morvix::commonMath::getRotationAngle(aim, toward);
    if (std::abs(d) <= kAimedWithin) return true;
    aim += std::abs(d) < kHalvingBelow ? 0.5 * d : kTurnRate * d * dt;
    return false;
}

}  // namespace barrel_turn
