#include "engine/platform/frame_loop.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/director.h"
#include "engine/platform/quit_signals.h"
#include "engine/platform/sdl_event_pump.h"

namespace eng {

namespace {

// A quarter second: longer gaps are the machine stalling, not game time.
constexpr double MAX_STEP = 0.25;

}  // namespace

void runRealTimeLoop(Director& director, SdlEventPump& pump, int fps) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double frameTime = 1.0 / std::max(1, fps);
    Uint64 last = SDL_GetPerformanceCounter();
    while (pump.pump(director)) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = std::min(MAX_STEP, static_cast<double>(now - last) / frequency);
        last = now;
        director.mainLoop(static_cast<float>(dt));
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < frameTime) {
            SDL_Delay(static_cast<Uint32>((frameTime - spent) * 1000.0));
        }
    }
}

std::uint64_t runFixedSteps(Director& director, std::uint64_t frames, float step) {
    std::uint64_t run = 0;
    for (; run < frames && !director.isEnded() && quitSignal() == 0; ++run) {
        director.mainLoop(step);
    }
    return run;
}

}  // namespace eng
