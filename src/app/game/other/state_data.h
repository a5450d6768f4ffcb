// The records that travel to an actor's logic controller: the state packet a sender posts, and the state message
// the controller sends back to a sender that asked for replies. Names are resolved to ids when the packet is made.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "app/game/other/fsm_table.h"
#include "morvix/value.h"

class TypeItem;

// The state word of a controller (and of the path mover).
enum class StateType : std::uint8_t {
    none = 0,     // constructed and not accepted; still none after init means refused
    ready = 1,    // accepted by init; the runner begins it
    begin = 2,    // no controller enters it
    running = 3,  // updated on every frame
    pause = 4,    // on its slot's pause stack, or given back and waiting to be resumed
    finish = 5,   // ended by itself; the runner finishes it on its next update
};

// The kinds of state message.
enum class StatusMes : std::uint8_t {
    none = 0,
    ready = 1,
    begin = 2,
    running = 3,
    pause = 4,
    finish = 5,
    stop = 6,
    discard = 7
};

struct StateMes {
    std::string_view stateName;  // a name of the state map, which lives for the process
    StatusMes mesType = StatusMes::none;
    morvix::Value data;
};

// A sender that hears what became of its packets (the hook tower's pull skill). Packets hold it weakly, so a
// sender removed before its packet is decided is simply not told.
class StateMesReceiver {
public:
    StateMesReceiver() : _self(this, [](StateMesReceiver*) {}) {}
    virtual ~StateMesReceiver() = default;
    StateMesReceiver(const StateMesReceiver&) = delete;
    StateMesReceiver& operator=(const StateMesReceiver&) = delete;

    virtual void acceptMes(const StateMes& message) = 0;
    std::weak_ptr<StateMesReceiver> mesReceiver() const { return _self; }

private:
    std::shared_ptr<StateMesReceiver> _self;  // owns nothing: its expiry tells packets the receiver is gone
};

struct StateData {
    StateSlotId slotName = kNoSlot;
    StateId stateName = kNoState;         // kNoState when the state map lacks the name
    const TypeItem* className = nullptr;  // the controller's type item; null when the registry lacks the name
    morvix::Value data;                   // handed to the new controller, or to the running one's refresh
    std::weak_ptr<StateMesReceiver> callBack;
    // The names as the sender wrote them, for the report of one that does not resolve.
    morvix::Value stateText;
    morvix::Value classText;
};

// A packet for the state; the slot comes from the state map.
StateData createStateData(std::string_view stateName, std::string_view className, morvix::Value data = {},
                          std::weak_ptr<StateMesReceiver> acceptObject = {});
StateMes createStateMes(StateId stateName, StatusMes mesType, morvix::Value data = {});
