/*
 * Drives Director::mainLoop in two ways: RealTimeLoop passes the time measured and sleeps between
 * frames as FramePacer says, while runFixedSteps passes a constant step and does not sleep. A
 * real-time turn pumps events first, then either waits for more while the window is away or runs a
 * frame. _last ties the turns together, as the time since it becomes the next step.
 */
#include "engine/platform/frame_loop.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/platform/quit_signals.h"
#include "engine/platform/sdl_event_pump.h"
#include "engine/render/sdl_renderer.h"

namespace eng {

namespace {

using Clock = FramePacer::Clock;

// A quarter second: longer gaps are the machine stalling, not game time.
constexpr double MAX_STEP = 0.25;
// How long an away window sleeps between looks at quit signals, when no event wakes it.
constexpr int AWAY_WAIT_MS = 100;
constexpr int DEFAULT_REFRESH_HZ = 60;

}  // namespace

FramePacer pacerFor(const SdlRenderer& window) {
    // SDL gives a negative index on failure and a rate of 0 when it is unknown. Both lead to the
    // default, which also keeps the division below from meeting a zero.
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window.getWindow());
    const int hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                       ? mode.refresh_rate
                       : DEFAULT_REFRESH_HZ;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hz));
    return FramePacer(period, window.presentsWithVsync());
}

RealTimeLoop::RealTimeLoop(Director& director, SdlEventPump& pump, FramePacer pacer)
    : _director(director), _pump(pump), _pacer(pacer), _last(Clock::now()) {}

void RealTimeLoop::run() {
    // The game's start-up since the loop was made is not game time.
    _last = Clock::now();
    while (runOnce()) {
    }
}

bool RealTimeLoop::runOnce() {
    if (!_pump.pump(_director)) return false;
    if (_pump.isWindowAway()) {
        setAway(true, Clock::now());
        _pump.waitForEvent(_director, AWAY_WAIT_MS);
        return !_director.isEnded();
    }
    const Clock::time_point now = Clock::now();
    setAway(false, now);
    // A stall of 2 s gives a step of 0.25; _last still moves to now, so the other 1.75 s are
    // dropped and not made up later.
    const double dt = std::min(MAX_STEP, std::chrono::duration<double>(now - _last).count());
    _last = now;
    _director.mainLoop(static_cast<float>(dt));
    // The clock is read again because the frame itself took time. A due time already past makes
    // the sleep return at once.
    std::this_thread::sleep_until(_pacer.nextFrameAt(Clock::now()));
    return !_director.isEnded();
}

void RealTimeLoop::setAway(bool away, Clock::time_point now) {
    // Called on every turn that gets past the pump, so only a change may touch the audio and the
    // pacer.
    if (away == _away) return;
    _away = away;
    if (AudioEngine* audio = _director.getAudioEngine()) audio->setSuspended(away);
    if (!away) {
        // runOnce measures its step from the same now, so the first step after coming back is 0.
        _last = now;
        _pacer.restart(now);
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
