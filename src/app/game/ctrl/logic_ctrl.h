// An actor's state machine: senders post state packets; on each update the runner ends finished controllers,
// decides every waiting packet by the actor's transition tables against the controller running in its slot, and
// begins or resumes what now runs. One running controller and one pause stack per slot; slots never interact.
#pragma once

#include <vector>

#include "app/game/ctrl/control.h"
#include "app/game/other/state_data.h"

class LogicCtrl : public Control {
public:
    LogicCtrl() { _needUpdate = true; }

    /* LIFE CYCLE */
    void construct(Object* actor, const morvix::Value& args) override;
    void update(float dt) override;
    // With the actor: every reference and every waiting packet goes, and no sender is told.
    void checkDead() override;
    void destroy() override;

    /* POSTING */
    // Queues the packet, decided at the next update. A packet naming a state or class that does not resolve is
    // printed with the actor's kind and dropped, as is every packet after the actor's death.
    void addWaitStatus(const StateData& packet);

    /* FIELDS, read in place: the behaviour listener reads the running job, the tutorial the last packet */
    std::vector<Control*> _runningStateSet;               // by slot; null when the slot runs nothing
    std::vector<std::vector<Control*>> _stateSlotsStack;  // by slot; the back is the last one paused
    std::vector<StateData> _waitQueue;                    // in arrival order

private:
    void dealState(const StateData& packet);
    FSMstateType inquireStateTable(const Control* current, const StateData& packet) const;
    void beginState(const StateData& packet);
    void pauseState(StateSlotId slot);
    void resumeState(StateSlotId slot);
    void stopState(StateSlotId slot);
    void endState(StateSlotId slot);
    void refreshState(const StateData& packet);
    Control* createState(const StateData& packet);
    void report(const StateData& packet, const char* what) const;

    // The packets taken for this frame's decisions; kept apart so the queue can take new ones meanwhile.
    std::vector<StateData> _deciding;
};
