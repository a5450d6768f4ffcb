/*
 * Moves controllers between the running entry of a slot and that slot's pause stack, while the
 * registry makes and frees them; the pointers held here own nothing. beginState clears the slot
 * through pauseState and then fills it through createState, and resumeState takes back the last
 * paused controller when the slot falls empty. A call into a controller can end the actor and this
 * runner with it, so _isLive is tested again after such calls.
 */
#include "app/game/ctrl/logic_ctrl.h"

#include <string>
#include <utility>

#include "app/game/center/object_center.h"
#include "app/game/object/object.h"
#include "app/game/other/type_info.h"
#include "morvix/assert.h"
#include "morvix/log.h"

void LogicCtrl::construct(Object* actor, const morvix::Value& args) {
    Control::construct(actor, args);
    // Both vectors get one entry per slot of the state map, which is why a packet's slotName is
    // used as an index without a check.
    const auto slots = static_cast<std::size_t>(fsmTables().stateNameToInfo.slotCount());
    _runningStateSet.assign(slots, nullptr);
    _stateSlotsStack.resize(slots);
}

void LogicCtrl::update(float dt) {
    Base::update(dt);
    for (std::size_t slot = 0; slot < _runningStateSet.size() && _isLive; ++slot) {
        const Control* running = _runningStateSet[slot];
        if (running == nullptr) continue;
        if (!running->_isLive) {
            // Ended outside finish and stop: the registry frees it when its pass reaches it, after this runner.
            _runningStateSet[slot] = nullptr;
            resumeState(static_cast<StateSlotId>(slot));
        } else if (running->_ctrlState == StateType::finish) {
            // finish may end the actor; the _isLive test in the loop condition then stops the
            // pass.
            endState(static_cast<StateSlotId>(slot));
        }
    }
    // Packets posted or sent back to wait while these are decided join the queue for the next frame.
    std::swap(_deciding, _waitQueue);
    for (std::size_t i = 0; i < _deciding.size() && _isLive; ++i) {
        dealState(_deciding[i]);
    }
    // clear keeps the capacity, so the two vectors swap buffers from frame to frame instead of
    // allocating anew.
    _deciding.clear();
    for (Control* running : _runningStateSet) {
        if (!_isLive) break;
        if (running == nullptr) continue;
        if (running->_ctrlState == StateType::pause) {
            running->resume();
        } else if (running->_ctrlState == StateType::ready) {
            // A packet's controller begins in the frame that created it. begin has to move the
            // controller on from ready if it must run only once, since one still ready is begun
            // again at the next update.
            running->begin();
        }
    }
}

void LogicCtrl::checkDead() {
    Control::checkDead();
    // The controllers end on the same event; the registry frees them at its next pass.
    for (Control*& running : _runningStateSet) running = nullptr;
    for (std::vector<Control*>& stack : _stateSlotsStack) stack.clear();
    _waitQueue.clear();
}

void LogicCtrl::destroy() {
    Control::destroy();
    _runningStateSet.clear();
    _stateSlotsStack.clear();
    _waitQueue.clear();
}

void LogicCtrl::addWaitStatus(const StateData& packet) {
    if (!_isLive) return;
    // The state is tested before the class, and report repeats this test to choose the word: an
    // unknown state prints "the state is not in the state map", even if the class is unknown too.
    if (packet.stateName == kNoState) {
        report(packet, "is not in the state map");
    } else if (packet.className == nullptr || packet.className->pool() != PoolId::ctrl) {
        report(packet, "names no controller class of the type registry");
    } else {
        _waitQueue.push_back(packet);
    }
}

void LogicCtrl::report(const StateData& packet, const char* what) const {
    const std::string kind = _object != nullptr && _object->_typeinfo != nullptr
                                 ? std::string(_object->_typeinfo->key())
                                 : std::string("object");
    morvix::logf("%s %d: state packet \"%s\" of class \"%s\" dropped: the %s %s", kind.c_str(),
                 _object != nullptr ? _object->_objectId : 0, packet.stateText.toString().c_str(),
                 packet.classText.toString().c_str(), packet.stateName == kNoState ? "state" : "class", what);
}

/* DECISIONS */

void LogicCtrl::dealState(const StateData& packet) {
    // A discardCur decides again over what the slot gives back, until the slot is empty and the packet runs.
    for (;;) {
        switch (inquireStateTable(_runningStateSet[packet.slotName], packet)) {
            case FSMstateType::wait:
                // The packet goes to the back of the queue, behind those posted earlier in this
                // pass, and is decided again next frame.
                _waitQueue.push_back(packet);
                return;
            case FSMstateType::discardNew:
                // The callback is a weak reference: a sender that is gone by now is simply not
                // told.
                if (const std::shared_ptr<StateMesReceiver> sender = packet.callBack.lock()) {
                    sender->acceptMes(createStateMes(packet.stateName, StatusMes::discard));
                }
                return;
            case FSMstateType::replace:
                beginState(packet);
                return;
            case FSMstateType::discardCur:
                stopState(packet.slotName);
                // stop may have ended the runner; the packet is then dropped instead of being
                // decided over cleared slots.
                if (!_isLive) return;
                continue;
            case FSMstateType::refresh:
                refreshState(packet);
                return;
        }
        return;  // a decision outside the five drops the packet
    }
}

FSMstateType LogicCtrl::inquireStateTable(const Control* current, const StateData& packet) const {
    // An empty slot takes a packet without asking the tables, which is also what ends a chain of
    // discardCur decisions.
    if (current == nullptr) return FSMstateType::replace;
    return _object->queryFsmTable(current->_stateName, packet.stateName);
}

void LogicCtrl::beginState(const StateData& packet) {
    // The old controller gives way before the new one is made. The other way round, its pause or
    // stop would undo status slots that the new one's init has just set. If no controller comes of
    // the packet, the paused one is taken back below.
    pauseState(packet.slotName);
    if (!_isLive) return;
    if (Control* made = createState(packet); made != nullptr && _isLive) {
        _runningStateSet[packet.slotName] = made;
    } else if (_isLive) {
        resumeState(packet.slotName);
    }
}

void LogicCtrl::pauseState(StateSlotId slot) {
    // The slot is emptied before the call, so code that runs inside pause or stop does not find
    // the outgoing controller there.
    Control* running = std::exchange(_runningStateSet[slot], nullptr);
    if (running == nullptr) return;
    if (running->pause()) {
        // After the actor's death checkDead has emptied the stacks, and nothing may be put back on
        // them.
        if (_isLive) _stateSlotsStack[slot].push_back(running);
    } else {
        running->stop();
    }
}

void LogicCtrl::resumeState(StateSlotId slot) {
    std::vector<Control*>& stack = _stateSlotsStack[slot];
    if (stack.empty()) return;
    // Only puts the pointer back. The controller's own state is still pause, and the last loop of
    // update calls its resume in the same frame unless another packet displaces it first.
    _runningStateSet[slot] = stack.back();
    stack.pop_back();
}

void LogicCtrl::stopState(StateSlotId slot) {
    if (Control* running = std::exchange(_runningStateSet[slot], nullptr)) {
        // A forced end goes through stop and a regular one, in endState, through finish; a
        // controller such as AttackCtrl does different things in the two.
        running->stop();
    }
    if (_isLive) resumeState(slot);
}

void LogicCtrl::endState(StateSlotId slot) {
    if (Control* running = std::exchange(_runningStateSet[slot], nullptr)) {
        running->finish();
    }
    if (_isLive) resumeState(slot);
}

void LogicCtrl::refreshState(const StateData& packet) {
    if (Control* running = _runningStateSet[packet.slotName]) {
        // The controller keeps its _stateName, so later packets are still decided against the
        // state that created it.
        running->refresh(packet.data);
    }
}

Control* LogicCtrl::createState(const StateData& packet) {
    FZ_ASSERT(g_objectCenter != nullptr, "LogicCtrl:createState: no object registry outside a battle");
    Base* made = g_objectCenter->create(*packet.className, *_object, packet.data);
    auto* ctrl = dynamic_cast<Control*>(made);
    if (ctrl == nullptr) {
        // A class without a creator was printed by the registry; anything else in the pool "ctrl" is no job.
        if (made != nullptr) made->_isLive = false;
        return nullptr;
    }
    // Set only after create returns, so a controller's init can't rely on it.
    ctrl->_stateName = packet.stateName;
    if (ctrl->_ctrlState == StateType::none) {
        // Refused: nothing will ever run or end it, so the registry may take it at once.
        ctrl->_isLive = false;
        return nullptr;
    }
    return ctrl;
}
