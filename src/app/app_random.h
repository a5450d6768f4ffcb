// The process's random generator: seeded once at start-up and drawn by every rule of the game that rolls dice, so
// that a fixed seed replays a whole run.
#pragma once

#include <cstdint>

namespace appRandom {

void seed(std::uint64_t value);
// The processor time the process has used so far, in clock ticks: the start-up seed when none is given.
std::uint64_t processorTimeSeed();
// A uniform whole number from lo to hi, both included (lo when hi is below it).
int uniform(int lo, int hi);

}  // namespace appRandom
