// The records of the objects a level binds to a box (towers, tower places, special tower places, devices, traps),
// handed to the box by the battle director when it makes the box, and made when the box opens.
#pragma once

#include <vector>

#include "morvix/value.h"

class SealedObjects {
public:
    virtual ~SealedObjects() = default;

    // In ascending cell order of the objects' places; tower places in the order of the layer.
    std::vector<morvix::Value> _toTowerData;
    std::vector<morvix::Value> _toTowerPlaceData;
    std::vector<morvix::Value> _toTowerXPlaceData;
    std::vector<morvix::Value> _toEnvData;
    std::vector<morvix::Value> _toTrapData;
};
