/*
 * Checks squared distance, direction in degrees and the signed turn between two angles against
 * worked values.
 */
#include "morvix/common_math.h"

#include <gtest/gtest.h>

namespace morvix::commonMath {
namespace {

TEST(CommonMath, SquaredLength) {
    // The differences are 3 and 4, so 9 + 16 = 25 without a root.
    EXPECT_DOUBLE_EQ(p1p2GetSqrLength({1, 2}, {4, 6}), 25.0);
}

TEST(CommonMath, Angle) {
    struct Case {
        eng::Vec2 to;
        double degrees;
    } cases[] = {
        {{5, 0}, 0}, {{0, 5}, 90}, {{-5, 0}, 180}, {{0, -5}, -90}, {{3, 3}, 45}, {{-3, -3}, -135}, {{0, 0}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(getAngle({0, 0}, c.to), c.degrees, 1e-9) << c.to.x << "," << c.to.y;
    }
    EXPECT_NEAR(getAngle({10, 10}, {10, 20}), 90, 1e-9);
    // A plain atan2 gives -180 for a y of minus zero; the expected result is 180.
    EXPECT_NEAR(getAngle({0, 0}, {-5, -0.0f}), 180, 1e-9);
}

// Turns take the shorter way round, so 350 to 10 is 20. A half turn comes out as +180, and
// differences below one degree count as 0.
TEST(CommonMath, RotationAngle) {
    struct Case {
        double from, to, turn;
    } cases[] = {
        {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 0.5, 0},   {90, -90, 180},
        {-30, 30, 60}, {30, -30, -60}, {720, 45, 45}, {45, 44.2, 0}, {0, 359, -1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(getRotationAngle(c.from, c.to), c.turn, 1e-9) << c.from << " -> " << c.to;
    }
}

}  // namespace
}  // namespace morvix::commonMath
