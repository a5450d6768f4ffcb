/*
 * Steps a bare BeamDamage, with no battle around it, through fixed frames and checks the hits it
 * returns against the time fed in. Time not yet paid out stays in _dtCnt, so a total has to count
 * that remainder too.
 */
#include "app/game/object/trap/beam_damage.h"

#include <gtest/gtest.h>

namespace {

TEST(BeamDamageTest, FirstUpdateHitsThenEveryFifthWithTheTimeGathered) {
    BeamDamage damage;
    double dealt = 0.0;
    for (int update = 1; update <= 60; ++update) {
        SCOPED_TRACE(update);
        const std::optional<double> hit = damage.step(1.0 / 60.0, 100.0);
        const bool due = update == 1 || (update - 1) % 5 == 0;
        ASSERT_EQ(hit.has_value(), due);
        if (hit) {
            EXPECT_NEAR(*hit, update == 1 ? 100.0 / 60.0 : 500.0 / 60.0, 1e-9);
            dealt += *hit;
        }
    }
    // Hits fall on updates 1, 6 and so on to 56: one frame plus 11 times five makes 56 frames
    // paid, and four wait in _dtCnt.
    EXPECT_NEAR(dealt, 100.0 * 56.0 / 60.0, 1e-9);
    EXPECT_NEAR(damage._dtCnt, 4.0 / 60.0, 1e-9);
}

TEST(BeamDamageTest, DamagePerSecondHoldsAtAnyFrameLength) {
    for (const double dt : {1.0 / 30.0, 1.0 / 60.0, 1.0 / 144.0}) {
        SCOPED_TRACE(dt);
        BeamDamage damage;
        double dealt = 0.0;
        const int updates = static_cast<int>(2.0 / dt + 0.5);
        for (int i = 0; i < updates; ++i) dealt += damage.step(dt, 30.0).value_or(0.0);
        EXPECT_NEAR(dealt + 30.0 * damage._dtCnt, 60.0, 1e-6);
    }
}

}  // namespace
