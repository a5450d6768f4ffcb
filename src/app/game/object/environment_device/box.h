// An award device (treasure box, purse, water box): holds the records of what is sealed in it until it is opened,
// and flies into its place when a stage releases it.
#pragma once

#include <vector>

#include "app/game/object/object.h"
#include "morvix/value.h"

class Box : public Object {
public:
    virtual void runFlyAction() = 0;

    // Object records made when the box is opened, in the order they were sealed in.
    std::vector<morvix::Value> _toTowerData;
    std::vector<morvix::Value> _toTowerPlaceData;
    std::vector<morvix::Value> _toTowerXPlaceData;
    std::vector<morvix::Value> _toEnvData;
    std::vector<morvix::Value> _toTrapData;
};
