#include "morvix/common_math.h"

#include <cmath>
#include <numbers>

namespace morvix::commonMath {

namespace {

// The remainder in 0 up to but not including 360, also for negative angles.
double wrap360(double angle) {
    const double r = std::fmod(angle, 360.0);
    return r < 0.0 ? r + 360.0 : r;
}

}  // namespace

double p1p2GetSqrLength(const eng::Vec2& p1, const eng::Vec2& p2) {
    const double dx = static_cast<double>(p1.x) - p2.x;
    const double dy = static_cast<double>(p1.y) - p2.y;
    return dx * dx + dy * dy;
}

double getAngle(const eng::Vec2& p1, const eng::Vec2& p2) {
    const double dx = static_cast<double>(p2.x) - p1.x;
    const double dy = static_cast<double>(p2.y) - p1.y;
    if (dx == 0.0 && dy == 0.0) {
        return 0.0;
    }
    const double degrees = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    // atan2 gives -180 for a vector along the negative x axis with y = -0; the range is above -180.
    return degrees <= -180.0 ? 180.0 : degrees;
}

double getRotationAngle(double from, double to) {
    double size = wrap360(to - from);
    if (size > 180.0) {
        size = 360.0 - size;
    }
    if (size < 1.0) {
        return 0.0;
    }
    const double landed = wrap360(from + size) - wrap360(to);
    return landed > -0.001 && landed < 0.001 ? size : -size;
}

}  // namespace morvix::commonMath
