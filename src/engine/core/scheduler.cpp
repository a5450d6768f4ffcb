/*
 * Runs per-frame update callbacks in priority order and then the timers that are due. While
 * update() walks the lists, removal only marks entries and new updates wait in a pending list, so
 * positions stay valid; compact() erases and merges once the walk is over. Outside a frame,
 * removal compacts at once. A count of live entries per target lets calls for a target without any
 * return early, so code that adds, marks or drops an entry has to keep that count in step.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

namespace eng {

namespace {

// Repeated subtraction can leave a sliver above zero when a timer is due; without this margin it
// would fire a frame late.
constexpr double TIMER_EPSILON = 1e-6;

std::uint64_t keyOf(const void* target) {
    return reinterpret_cast<std::uintptr_t>(target);
}

}  // namespace

void Scheduler::countEntries(const void* target, int delta) {
    const std::uint32_t* count = _entriesOfTarget.find(keyOf(target));
    // Signed arithmetic, so a negative delta cannot wrap. At zero the key is erased, and its
    // presence is what hasEntries() tests.
    const long long now = (count == nullptr ? 0 : static_cast<long long>(*count)) + delta;
    if (now > 0) {
        _entriesOfTarget.set(keyOf(target), static_cast<std::uint32_t>(now));
    } else {
        _entriesOfTarget.erase(keyOf(target));
    }
}

bool Scheduler::hasEntries(const void* target) const {
    // Null targets are not counted (the table keeps no key 0), so they always take the walk.
    return target == nullptr || _entriesOfTarget.contains(keyOf(target));
}

/* PER-FRAME UPDATES */

void Scheduler::scheduleUpdate(const void* target, int priority, Callback callback, bool paused) {
    unscheduleUpdate(target);
    UpdateEntry entry{target, priority, std::move(callback), paused || isTargetPaused(target), false};
    countEntries(target, 1);
    if (_updating) {
        // Inserting by priority now would shift the entries being walked; they join after the frame.
        _pendingUpdates.push_back(std::move(entry));
        // Without this flag compact() could return early and leave the entry pending.
        _needsCompact = true;
    } else {
        insertUpdate(std::move(entry));
    }
}

void Scheduler::insertUpdate(UpdateEntry entry) {
    // Inserts before the first higher priority, so equals keep the order they came in: a 0 added
    // to 0, 0, 5 lands at index 2.
    const auto at = std::find_if(_updates.begin(), _updates.end(),
                                 [&entry](const UpdateEntry& e) { return e.priority > entry.priority; });
    _updates.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
    if (!hasEntries(target)) {
        return;
    }
    const auto pending = std::erase_if(_pendingUpdates, [target](const UpdateEntry& e) { return e.target == target; });
    countEntries(target, -static_cast<int>(pending));
    for (UpdateEntry& entry : _updates) {
        if (entry.target == target && !entry.removed) {
            entry.removed = true;
            _needsCompact = true;
            countEntries(target, -1);
        }
    }
    if (!_updating) {
        compact();
    }
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    const auto matches = [target](const UpdateEntry& e) { return e.target == target && !e.removed; };
    return std::any_of(_updates.begin(), _updates.end(), matches) ||
           std::any_of(_pendingUpdates.begin(), _pendingUpdates.end(), matches);
}

/* TIMERS */

void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    unschedule(key, target);
    // With delay 0.5 and interval 2 the calls are due at 0.5, 2.5 and 4.5; without a delay the
    // first is due at 2.
    const double first = delay > 0.0f ? delay : interval;
    _timers.push_back(Timer{target, key, std::move(callback), interval, first, repeat, true, delay,
                            paused || isTargetPaused(target), false});
    countEntries(target, 1);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    for (Timer& timer : _timers) {
        if (timer.target == target && timer.key == key && !timer.removed) {
            timer.removed = true;
            _needsCompact = true;
            countEntries(target, -1);
        }
    }
    if (!_updating) {
        compact();
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return std::any_of(_timers.begin(), _timers.end(),
                       [&](const Timer& t) { return t.target == target && t.key == key && !t.removed; });
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    // Dropped even when nothing is scheduled: a new object at the same address would otherwise
    // start paused.
    _pausedTargets.erase(keyOf(target));
    if (!hasEntries(target)) {
        return;
    }
    // The whole count goes here, so the marking below must not count down again.
    _entriesOfTarget.erase(keyOf(target));
    std::erase_if(_pendingUpdates, [target](const UpdateEntry& e) { return e.target == target; });
    for (UpdateEntry& entry : _updates) {
        if (entry.target == target) {
            entry.removed = true;
        }
    }
    for (Timer& timer : _timers) {
        if (timer.target == target) {
            timer.removed = true;
        }
    }
    _needsCompact = true;
    if (!_updating) {
        compact();
    }
}

void Scheduler::unscheduleAll() {
    _pendingUpdates.clear();
    for (UpdateEntry& entry : _updates) {
        entry.removed = true;
    }
    for (Timer& timer : _timers) {
        timer.removed = true;
    }
    _pausedTargets.clear();
    _entriesOfTarget.clear();
    _needsCompact = true;
    if (!_updating) {
        compact();
    }
}

/* PAUSE */

void Scheduler::pauseTarget(const void* target) {
    // Remembered apart from the entries, so whatever is scheduled for the target later starts
    // paused.
    _pausedTargets.set(keyOf(target), 1);
    if (!hasEntries(target)) {
        return;
    }
    setUpdatesPaused(target, true);
    for (Timer& timer : _timers) {
        if (timer.target == target) {
            timer.paused = true;
        }
    }
}

void Scheduler::resumeTarget(const void* target) {
    _pausedTargets.erase(keyOf(target));
    if (!hasEntries(target)) {
        return;
    }
    // This also starts entries that were scheduled with paused set, not only those stopped by
    // pauseTarget().
    setUpdatesPaused(target, false);
    for (Timer& timer : _timers) {
        if (timer.target == target) {
            timer.paused = false;
        }
    }
}

void Scheduler::setUpdatesPaused(const void* target, bool paused) {
    for (auto* list : {&_updates, &_pendingUpdates}) {
        for (UpdateEntry& entry : *list) {
            if (entry.target == target) {
                entry.paused = paused;
            }
        }
    }
}

bool Scheduler::isTargetPaused(const void* target) const {
    return _pausedTargets.contains(keyOf(target));
}

/* TIME */

void Scheduler::update(float dt) {
    dt *= _timeScale;
    _updating = true;
    // Entries added during the frame run from the next one.
    const std::size_t updateCount = _updates.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        if (!_updates[i].paused && !_updates[i].removed) {
            // Copied: the callback may schedule more updates and move the vector.
            const Callback callback = _updates[i].callback;
            callback(dt);
        }
    }
    // Counted after the updates have run, so a timer added by an update callback is walked this
    // frame and one added by a timer callback is not.
    const std::size_t timerCount = _timers.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        if (!_timers[i].paused && !_timers[i].removed) {
            _timers[i].untilNext -= dt;
            fire(_timers[i], dt);
        }
    }
    _updating = false;
    compact();
}

void Scheduler::fire(Timer& timer, float dt) {
    // Callbacks may append timers and move the vector, so the timer is found again by position after each call.
    const std::size_t index = static_cast<std::size_t>(&timer - _timers.data());
    // A long step is caught up in several calls: interval 0.1 and a first step of 0.35 give three,
    // with untilNext at -0.25, -0.15 and -0.05.
    while (!_timers[index].removed && _timers[index].untilNext <= TIMER_EPSILON) {
        Timer& t = _timers[index];
        const float passed = t.interval > 0.0 ? static_cast<float>(t.interval) : dt;
        const float elapsed = t.firstFire && t.delay > 0.0f ? t.delay : passed;
        t.firstFire = false;
        // remaining counts the calls still to come after this one, so a repeat of 2 gives three
        // calls. The last one is marked removed before its callback runs, so the callback can
        // schedule the same key again without the entry being counted down twice.
        if (t.remaining == 0) {
            t.removed = true;
            _needsCompact = true;
            countEntries(t.target, -1);
        } else if (t.remaining != REPEAT_FOREVER) {
            --t.remaining;
        }
        // t may dangle once the callback has added a timer, so the callable runs from a copy.
        const Callback callback = t.callback;
        callback(elapsed);
        Timer& after = _timers[index];
        if (after.interval <= 0.0) {
            // A per-frame timer fires once a frame whatever the step.
            after.untilNext = 0.0;
            // Adding a zero interval would leave a repeating timer due and the loop without an
            // end, hence the return.
            return;
        }
        // Added rather than reset to keep the rhythm: firing 0.02 late on an interval of 1 leaves
        // 0.98 to wait.
        after.untilNext += after.interval;
    }
}

void Scheduler::compact() {
    if (!_needsCompact) {
        return;
    }
    _needsCompact = false;
    std::erase_if(_updates, [](const UpdateEntry& e) { return e.removed; });
    std::erase_if(_timers, [](const Timer& t) { return t.removed; });
    std::vector<UpdateEntry> pending = std::move(_pendingUpdates);
    _pendingUpdates.clear();
    for (UpdateEntry& entry : pending) {
        insertUpdate(std::move(entry));
    }
}

}  // namespace eng
