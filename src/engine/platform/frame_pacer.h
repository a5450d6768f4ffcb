// When the next frame of a window may start. Frames come at the display's refresh: where presenting waits for
// the display (vsync) the pacer adds nothing, and where it does not (no vsync, or a driver that accepts the
// request and then ignores it) frames are held to a fixed period, each due one period after the last was due.
#pragma once

#include <chrono>

namespace eng {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // `period` is the display's refresh period; `vsync` whether presenting was asked to wait for it.
    FramePacer(Clock::duration period, bool vsync);

    // A frame was presented at `now`: the time the next one may start (`now` while vsync paces).
    Clock::time_point nextFrameAt(Clock::time_point now);
    // Starts the schedule again from `now` (after the window was away), so no frames are owed.
    void restart(Clock::time_point now);
    // False once frames came clearly faster than the refresh although vsync was asked for.
    bool vsyncPaces() const { return _vsync; }

private:
    Clock::duration _period;
    bool _vsync;
    Clock::time_point _due{};
    bool _started = false;
    // Frames seen while checking that vsync really waits, and the time they took.
    int _probed = 0;
    Clock::time_point _probeStart{};
};

}  // namespace eng
