// Runs per-frame update callbacks (by priority) and interval timers, each bound to a target that can be
// paused as a whole; frame time can be scaled.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/id_table.h"

namespace eng {

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned REPEAT_FOREVER = std::numeric_limits<unsigned>::max();
    // The action manager runs before everything else in a frame.
    static constexpr int PRIORITY_SYSTEM = std::numeric_limits<int>::min();

    /* PER-FRAME UPDATES */
    // One update per target; lower priorities run first, equal ones in the order they were added.
    void scheduleUpdate(const void* target, int priority, Callback callback, bool paused = false);
    void unscheduleUpdate(const void* target);
    bool isUpdateScheduled(const void* target) const;

    /* TIMERS */
    // Fires after `delay` (or the first `interval`), then every `interval` seconds, `repeat` more times.
    // Scheduling a key that exists for the target replaces it.
    void schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(Callback callback, const void* target, float interval, bool paused, const std::string& key) {
        schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
    }
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    /* PAUSE */
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    /* TIME */
    float getTimeScale() const { return _timeScale; }
    void setTimeScale(float scale) { _timeScale = scale; }
    void update(float dt);

private:
    struct UpdateEntry {
        const void* target;
        int priority;
        Callback callback;
        bool paused;
        bool removed;
    };
    struct Timer {
        const void* target;
        std::string key;
        Callback callback;
        double interval;
        double untilNext;
        unsigned remaining;
        bool firstFire;
        float delay;
        bool paused;
        bool removed;
    };

    void insertUpdate(UpdateEntry entry);
    void countEntries(const void* target, int delta);
    bool hasEntries(const void* target) const;
    void setUpdatesPaused(const void* target, bool paused);
    void fire(Timer& timer, float dt);
    void compact();

    std::vector<UpdateEntry> _updates;
    // Updates scheduled while the frame runs; they join `_updates` once it is over.
    std::vector<UpdateEntry> _pendingUpdates;
    std::vector<Timer> _timers;
    // Keyed by address: every node leaves this set when it is cleaned up or destroyed. A table, not a node-based
    // set, because nodes pause on every exit from the stage and that must not allocate.
    IdTable _pausedTargets;
    // Live updates and timers of each target: pausing or dropping a target that has none (most nodes, on every
    // entry to and exit from the stage) skips the walk over everyone's.
    IdTable _entriesOfTarget;
    float _timeScale = 1.0f;
    bool _updating = false;
    bool _needsCompact = false;
};

}  // namespace eng
