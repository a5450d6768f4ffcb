// The base of every controller: one job of an actor (a chase, a throw, a death ...) that the actor's logic
// controller creates by class name, begins, pauses, resumes, refreshes and ends. It ends with its actor.
#pragma once

#include <vector>

#include "app/game/base.h"
#include "app/game/other/fsm_table.h"
#include "app/game/other/state_data.h"
#include "engine/base/vec2.h"

class Object;

class Control : public Base {
public:
    Control() { _needUpdate = false; }

    /* LIFE CYCLE */
    // Ties the controller to its actor's live event: whatever the event says, the controller ends.
    void construct(Object* owner, const morvix::Value& args) override;
    // Marks the controller dead and lets go of the actor's live event; controllers that hold something release it.
    void checkDead() override;
    void clear() override;

    /* HOOKS THE RUNNER CALLS (init, the registry's, accepts the job by setting ready) */
    virtual void begin() {}
    // Ends the job; controllers undo their status slots and call this last, which marks them dead.
    virtual void finish() { _isLive = false; }
    // A forced end: a new state displaced this one.
    virtual void stop() { finish(); }
    // True only for a controller that can wait on its slot's stack and be resumed later.
    virtual bool pause() { return false; }
    virtual void resume() {}
    virtual void refresh(const morvix::Value& /*data*/) {}
    // The path a walking job follows, which the actor's facing looks ahead on; none for jobs that walk no path.
    virtual const std::vector<eng::Vec2>* path() const { return nullptr; }

    // Only a running controller is updated.
    void setState(StateType state) {
        _ctrlState = state;
        _needUpdate = state == StateType::running;
    }

    Object* _object = nullptr;  // the actor; never read after the actor's death or after clear
    StateType _ctrlState = StateType::none;
    StateId _stateName = kNoState;  // the state of the packet that created it

private:
    void leaveLiveEvent();

    bool _onLiveEvent = false;
};
