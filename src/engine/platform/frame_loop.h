// The two ways of running frames: against the wall clock in a window, or at a fixed step for headless runs.
#pragma once

#include <cstdint>
#include <functional>

namespace eng {

class Director;
class SdlEventPump;

// Frames at the display's pace (capped at `fps`) until the game ends; each step is the time really passed,
// clamped so a stall (a dragged window) does not fling the game forward.
void runRealTimeLoop(Director& director, SdlEventPump& pump, int fps = 60);

// Runs `frames` frames of `step` seconds, stopping early when the game ends or a quit signal came; returns the
// frames run.
std::uint64_t runFixedSteps(Director& director, std::uint64_t frames, float step);

}  // namespace eng
