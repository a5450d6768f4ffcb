/*
 * Keeps one 64-bit Mersenne Twister engine for the process, which seed restarts and uniform draws
 * from.
 */
#include "app/app_random.h"

#include <ctime>
#include <random>

namespace appRandom {

namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 engine;
    return engine;
}

}  // namespace

void seed(std::uint64_t value) {
    generator().seed(value);
}

std::uint64_t processorTimeSeed() {
    return static_cast<std::uint64_t>(std::clock());
}

int uniform(int lo, int hi) {
    if (hi <= lo) {
        // Nothing is drawn here, so the sequence does not advance.
        return lo;
    }
    return std::uniform_int_distribution<int>(lo, hi)(generator());
}

}  // namespace appRandom
