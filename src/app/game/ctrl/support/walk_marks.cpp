/*
 * Keeps flags beside the actor's statuses, so that hold sets just what is missing and release
 * clears just what was set.
 */
#include "app/game/ctrl/support/walk_marks.h"

#include "app/game/object/object.h"

void WalkMarks::show(Object& actor, const char* behaviour, bool moving) {
    actor.setStatus(StatusSlot::curBehaviourState, behaviour);
    _isMove = moving;
    _isBreath = !moving;
}

void WalkMarks::hold(Object& actor, const char* walking, const char* job) {
    // Either flag counts as held, so an actor standing in "breath" is not set walking.
    if (!_isMove && !_isBreath) show(actor, walking, true);
    if (!_isJob) {
        actor.setStatus(StatusSlot::curJob, job);
        _isJob = true;
    }
}

void WalkMarks::release(Object& actor) {
    if (_isMove || _isBreath) actor.setStatus(StatusSlot::curBehaviourState, false);
    if (_isJob) actor.setStatus(StatusSlot::curJob, false);
    *this = {};
}
