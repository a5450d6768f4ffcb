// The two ways of running frames: against the wall clock in a window, or at a fixed step for headless runs.
#pragma once

#include <cstdint>

#include "engine/platform/frame_pacer.h"

namespace eng {

class Director;
class SdlEventPump;
class SdlRenderer;

// Paced to the refresh of the display the window is on (60 Hz where it reports none), trusting the window's
// vsync where the driver took it.
FramePacer pacerFor(const SdlRenderer& window);

// Frames at the display's pace until the game ends; each step is the time really passed, clamped so a stall (a
// dragged window) does not fling the game forward. While the window is minimised or hidden the game stands
// still, as a phone app does in the background: no update, no drawing, its sound held; back, it goes on from
// where it was, with no step for the time away.
class RealTimeLoop {
public:
    // The pump and the director outlive the loop.
    RealTimeLoop(Director& director, SdlEventPump& pump, FramePacer pacer);

    // Events, then one frame (or, while the window is away, a wait for events); false once the game ends.
    bool runOnce();
    void run();

private:
    void setAway(bool away, FramePacer::Clock::time_point now);

    Director& _director;
    SdlEventPump& _pump;
    FramePacer _pacer;
    FramePacer::Clock::time_point _last;
    bool _away = false;
};

// Runs `frames` frames of `step` seconds, stopping early when the game ends or a quit signal came; returns the
// frames run.
std::uint64_t runFixedSteps(Director& director, std::uint64_t frames, float step);

}  // namespace eng
