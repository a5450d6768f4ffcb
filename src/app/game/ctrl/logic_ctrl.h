// The state packet an actor's logic controller accepts, and the controller's door for it: the controller's state
// table decides between the state running in the packet's slot and the new one.
#pragma once

#include <string>

#include "morvix/value.h"

struct StateData {
    std::string state;      // "reborn", "death", "speedUp", ...
    std::string className;  // the controller that runs the state
    morvix::Value data;
};

inline StateData createStateData(std::string state, std::string className, morvix::Value data) {
    return StateData{std::move(state), std::move(className), std::move(data)};
}

class LogicCtrl {
public:
    virtual ~LogicCtrl() = default;
    virtual void addWaitStatus(const StateData& packet) = 0;
};
