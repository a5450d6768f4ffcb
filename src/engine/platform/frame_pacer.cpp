#include "engine/platform/frame_pacer.h"

namespace eng {

namespace {

// Frames over which a vsync that does not wait is noticed: about half a second.
constexpr int PROBE_FRAMES = 30;

}  // namespace

FramePacer::FramePacer(Clock::duration period, bool vsync) : _period(period), _vsync(vsync) {}

FramePacer::Clock::time_point FramePacer::nextFrameAt(Clock::time_point now) {
    if (!_started) {
        restart(now);
        return now;
    }
    if (_vsync) {
        if (++_probed < PROBE_FRAMES) return now;
        // A refresh that really waits cannot give frames faster than its period; three quarters of it leaves
        // room for a display a little quicker than it reports.
        if ((now - _probeStart) * 4 >= _period * 3 * _probed) {
            _probed = 0;
            _probeStart = now;
            return now;
        }
        _vsync = false;
        _due = now;
    }
    _due += _period;
    // A frame that overran by more than a period starts the schedule again rather than rushing to catch up.
    if (now - _due > _period) _due = now;
    return _due;
}

void FramePacer::restart(Clock::time_point now) {
    _started = true;
    _due = now;
    _probed = 0;
    _probeStart = now;
}

}  // namespace eng
