/*
 * Drives a Scheduler by hand with fixed frames and counts what fires. Entries are either timers,
 * known by target and key, or per-frame updates, known by target and ordered by priority. The
 * targets are addresses of local ints that serve purely as identities. Several tests change the
 * schedule from inside a callback, where additions must wait for the next frame.
 */
#include "engine/core/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

void run(Scheduler& s, float seconds) {
    // Adding 0.5 rounds to the nearest frame: 10 seconds gives 600 even if the float division
    // lands slightly below, where plain truncation would give 599.
    const int frames = static_cast<int>(seconds / FRAME + 0.5f);
    for (int i = 0; i < frames; ++i) {
        s.update(FRAME);
    }
}

TEST(Scheduler, IntervalTimersFireOnTimeWithoutDrift) {
    Scheduler s;
    int target = 0;
    int seconds = 0;
    int once = 0;
    int thrice = 0;
    s.schedule([&](float) { ++seconds; }, &target, 1.0f, false, "second");
    // Here the numbers are interval, repeats and delay: no repeats after a delay of half a second
    // makes one call.
    s.schedule([&](float) { ++once; }, &target, 0.0f, 0, 0.5f, false, "once");
    // Two repeats follow the first call, which makes three in all, long before the ten seconds are
    // over.
    s.schedule([&](float) { ++thrice; }, &target, 0.25f, 2, 0.0f, false, "thrice");
    run(s, 10.0f);
    EXPECT_EQ(seconds, 10);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(thrice, 3);
    EXPECT_TRUE(s.isScheduled("second", &target));
    // A timer that has used up its repeats frees its key, while the endless one stays scheduled.
    EXPECT_FALSE(s.isScheduled("once", &target));
}

TEST(Scheduler, UpdatesRunByPriorityAndPauseByTarget) {
    Scheduler s;
    int a = 0, b = 0, c = 0;
    std::vector<std::string> order;
    // Scheduled before a but run after it, since lower priorities go first. b and c share priority
    // 5 and keep the order in which they were scheduled.
    s.scheduleUpdate(&b, 5, [&](float) { order.push_back("b"); });
    s.scheduleUpdate(&a, -5, [&](float) { order.push_back("a"); });
    s.scheduleUpdate(&c, 5, [&](float) { order.push_back("c"); });
    s.update(FRAME);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    order.clear();
    s.pauseTarget(&b);
    s.update(FRAME);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c"}));
    s.resumeTarget(&b);
    s.unscheduleUpdate(&a);
    order.clear();
    s.update(FRAME);
    // b is back in front of c, so pausing kept its place in the order.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "c"}));
}

// Pausing skips targets with nothing scheduled, so the books of what each target has must follow every way an
// entry comes and goes: a one-shot timer that fired, an unscheduled update, a target dropped whole.
TEST(Scheduler, PauseReachesWhatATargetGotAfterItsEarlierEntriesWent) {
    Scheduler s;
    int target = 0;
    int ticks = 0;
    s.schedule([](float) {}, &target, 0.0f, 0, 0.1f, false, "once");
    s.scheduleUpdate(&target, 0, [](float) {});
    // Twelve frames, enough for the timer with the 0.1 second delay to fire and go away by itself.
    run(s, 0.2f);
    // Takes the last entry away, so the target has nothing scheduled until the next line adds to
    // it again.
    s.unscheduleUpdate(&target);
    s.schedule([&](float) { ++ticks; }, &target, 0.0f, false, "tick");
    s.pauseTarget(&target);
    run(s, 0.1f);
    EXPECT_EQ(ticks, 0);
    s.resumeTarget(&target);
    s.update(FRAME);
    // One frame after resuming gives one tick: the six frames spent paused are not made up.
    EXPECT_EQ(ticks, 1);

    // The same check after dropping the target whole, this time with an update in place of a
    // timer.
    s.unscheduleAllForTarget(&target);
    s.scheduleUpdate(&target, 0, [&](float) { ++ticks; });
    s.pauseTarget(&target);
    s.update(FRAME);
    EXPECT_EQ(ticks, 1);
    s.resumeTarget(&target);
    s.update(FRAME);
    EXPECT_EQ(ticks, 2);
}

TEST(Scheduler, CallbacksMayUnscheduleAndScheduleDuringAFrame) {
    Scheduler s;
    int target = 0;
    int fired = 0;
    int added = 0;
    s.schedule(
        [&](float) {
            ++fired;
            // The callback removes its own timer and then goes on using its captures, so the
            // closure has to stay alive until the call returns.
            s.unschedule("self", &target);
            s.schedule([&](float) { ++added; }, &target, 0.0f, false, "added");
        },
        &target, 0.0f, false, "self");
    s.update(FRAME);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(added, 0);
    s.update(FRAME);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(added, 1);
}

TEST(Scheduler, UpdatesScheduledDuringAFrameStartOnTheNextOne) {
    Scheduler s;
    int first = 0, early = 0, late = 0;
    std::vector<std::string> order;
    s.scheduleUpdate(&first, 0, [&](float) {
        order.push_back("first");
        // The callback runs again on the second frame; without this check it would schedule both
        // updates anew.
        if (!s.isUpdateScheduled(&early)) {
            s.scheduleUpdate(&early, -1, [&](float) { order.push_back("early"); });
            // Priority 1 places it after the update now running, so walking the live list would
            // reach it in this same frame.
            s.scheduleUpdate(&late, 1, [&](float) { order.push_back("late"); });
        }
    });
    s.update(FRAME);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    order.clear();
    s.update(FRAME);
    EXPECT_EQ(order, (std::vector<std::string>{"early", "first", "late"}));
}

TEST(Scheduler, TimeScaleSpeedsTimersUp) {
    Scheduler s;
    int target = 0;
    int fired = 0;
    s.setTimeScale(2.0f);
    s.schedule([&](float) { ++fired; }, &target, 1.0f, false, "t");
    run(s, 5.0f);
    // 300 frames cover 5 seconds, which count double as 10 seconds of timer time.
    EXPECT_EQ(fired, 10);
}

}  // namespace
}  // namespace eng
