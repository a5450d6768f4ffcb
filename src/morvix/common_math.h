// Plane geometry for aiming towers and for the jumps of actors. Angles are in degrees, counter-clockwise from the
// positive x axis (y grows upward).
#pragma once

#include "engine/base/vec2.h"

namespace morvix::commonMath {

// The squared distance between two points.
double p1p2GetSqrLength(const eng::Vec2& p1, const eng::Vec2& p2);

// The direction from p1 to p2, above -180 up to 180; 0 when the points coincide.
double getAngle(const eng::Vec2& p1, const eng::Vec2& p2);

// The signed smallest turn that brings angle from to angle to: positive increases the angle; turns below one
// degree count as none.
double getRotationAngle(double from, double to);

}  // namespace morvix::commonMath
