/*
 * Checks which part of a sprite a ProgressTimer shows, first as a polygon in fractions of the
 * sprite's size with y pointing up, then as drawn pixels. Type, midpoint, change rate, direction
 * and percentage together decide the polygon. Tests reuse one timer across steps, so each step
 * sets whatever differs from the one before.
 */
#include "engine/scene/progress_timer.h"

#include <gtest/gtest.h>

#include "engine/scene/sprite.h"
#include "render_test_support.h"

namespace eng::test {
namespace {

std::shared_ptr<ProgressTimer> timerOver(const Color4B& color, int size) {
    auto timer = ProgressTimer::create(Sprite::createWithTexture(solidTexture(size, size, color)));
    timer->setAnchorPoint({0, 0});
    return timer;
}

TEST(ProgressTimer, BarsGrowFromTheirMidpoint) {
    struct Case {
        const char* name;
        Vec2 midpoint, rate;
        float percent;
        Rect shown;
    } cases[] = {
        {"from the left", {0, 0}, {1, 0}, 50, Rect(0, 0, 0.5f, 1)},
        {"from the bottom", {0, 0}, {0, 1}, 25, Rect(0, 0, 1, 0.25f)},
        {"from the right", {1, 0}, {1, 0}, 30, Rect(0.7f, 0, 0.3f, 1)},
        {"from the centre", {0.5f, 0.5f}, {1, 0}, 40, Rect(0.3f, 0, 0.4f, 1)},
        {"full", {0, 0}, {1, 0}, 100, Rect(0, 0, 1, 1)},
    };
    auto timer = timerOver(kRed, 10);
    timer->setType(ProgressTimer::Type::BAR);
    for (const Case& c : cases) {
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percent);
        const auto polygon = timer->getShownPolygon();
        ASSERT_EQ(polygon.size(), 4u) << c.name;
        // Corners 0 and 2 lie opposite each other, so these two fix the whole rectangle.
        EXPECT_NEAR(polygon[0].x, c.shown.getMinX(), 1e-5) << c.name;
        EXPECT_NEAR(polygon[0].y, c.shown.getMinY(), 1e-5) << c.name;
        EXPECT_NEAR(polygon[2].x, c.shown.getMaxX(), 1e-5) << c.name;
        EXPECT_NEAR(polygon[2].y, c.shown.getMaxY(), 1e-5) << c.name;
    }
    timer->setPercentage(0);
    EXPECT_TRUE(timer->getShownPolygon().empty());
}

void expectPolygon(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected) {
    // Stops this helper before the loop could index past the shorter list. The points are compared
    // in order, so the starting point and the winding count as well.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-4) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4) << i;
    }
}

// The outline starts in the centre, goes to the middle of the top edge and follows the border as
// far as the sweep reaches. 25 percent is 90 degrees: past the corner (1, 1) to (1, 0.5). 50
// percent also passes (1, 0) and ends at the bottom. Reversing mirrors this to the left.
TEST(ProgressTimer, RadialWipesClockwiseFromTwelve) {
    auto timer = timerOver(kRed, 10);
    timer->setPercentage(25);
    expectPolygon(timer->getShownPolygon(), {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}});
    timer->setPercentage(50);
    expectPolygon(timer->getShownPolygon(), {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0}, {0.5f, 0}});
    timer->setReverseDirection(true);
    timer->setPercentage(25);
    expectPolygon(timer->getShownPolygon(), {{0.5f, 0.5f}, {0.5f, 1}, {0, 1}, {0, 0.5f}});
}

TEST(ProgressTimer, DrawsOnlyTheShownPart) {
    auto timer = timerOver(kRed, 8);
    timer->setPercentage(25);
    Image frame = drawFrame(*timer, 8, 8);
    EXPECT_EQ(pixel(frame, 6, 1), kRed);    // top right quarter
    EXPECT_EQ(pixel(frame, 1, 1), kBlack);  // top left
    EXPECT_EQ(pixel(frame, 6, 6), kBlack);  // bottom right

    timer->setType(ProgressTimer::Type::BAR);
    timer->setMidpoint({0, 0});
    timer->setBarChangeRate({0, 1});
    timer->setPercentage(50);
    // Half of 8 rows filled from the bottom is rows 4 to 7 counted from the top, so row 6 is red
    // and row 1 stays black.
    frame = drawFrame(*timer, 8, 8);
    EXPECT_EQ(pixel(frame, 3, 6), kRed);
    EXPECT_EQ(pixel(frame, 3, 1), kBlack);
}

}  // namespace
}  // namespace eng::test
