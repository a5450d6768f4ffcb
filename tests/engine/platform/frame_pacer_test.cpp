#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

constexpr Clock::duration kPeriod = microseconds(16667);

// Runs `frames` frames that each take `work` before they are presented (what the present itself waits is part
// of it), sleeping as the pacer says; gives the time the last one ended.
Clock::time_point play(FramePacer& pacer, Clock::time_point start, int frames, Clock::duration work) {
    Clock::time_point now = start;
    for (int i = 0; i < frames; ++i) {
        now += work;
        now = std::max(now, pacer.nextFrameAt(now));
    }
    return now;
}

TEST(FramePacer, AddsNothingWhileVsyncWaitsForTheDisplay) {
    FramePacer pacer(kPeriod, true);
    const Clock::time_point start{};
    EXPECT_EQ(play(pacer, start, 600, kPeriod), start + 600 * kPeriod);
    EXPECT_TRUE(pacer.vsyncPaces());
}

// A driver may take the request for vsync and then present at once; the game then paces itself.
TEST(FramePacer, PacesItselfWhenVsyncDoesNotWait) {
    FramePacer pacer(kPeriod, true);
    const Clock::time_point start{};
    const Clock::time_point probed = play(pacer, start, 60, microseconds(500));
    EXPECT_FALSE(pacer.vsyncPaces());
    const Clock::time_point end = play(pacer, probed, 600, microseconds(500));
    EXPECT_NEAR(std::chrono::duration<double>(end - probed).count(), 10.0, 0.02);
}

// Each frame is due one period after the last was due, so the rate holds exactly (not 61 or 62 a second from
// sleeps rounded to milliseconds), and frames that came late are not made up for with a burst.
TEST(FramePacer, WithoutVsyncFramesComeAtTheRefreshAndSkipWhatWasMissed) {
    FramePacer pacer(kPeriod, false);
    const Clock::time_point start{};
    const Clock::time_point second = play(pacer, start, 61, milliseconds(3));
    EXPECT_NEAR(std::chrono::duration<double>(second - start).count(), 1.0, 0.004);
    const Clock::time_point stalled = second + milliseconds(200);
    const Clock::time_point next = pacer.nextFrameAt(stalled);
    EXPECT_EQ(next, stalled);
    EXPECT_EQ(pacer.nextFrameAt(next + milliseconds(3)), next + kPeriod);
}

TEST(FramePacer, ARestartOwesNoFrames) {
    FramePacer pacer(kPeriod, false);
    const Clock::time_point start{};
    play(pacer, start, 10, milliseconds(1));
    const Clock::time_point back = start + std::chrono::seconds(10);
    pacer.restart(back);
    EXPECT_EQ(pacer.nextFrameAt(back + milliseconds(1)), back + kPeriod);
}

}  // namespace
}  // namespace eng
