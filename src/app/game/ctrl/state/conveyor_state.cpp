/*
 * Shifts the actor along the belt's direction on each update and ends once it has left the belt's
 * cells or the belt is gone or switched off. The statuses are touched only for an enemy's
 * discomfort and in the final cleanup.
 */
#include "app/game/ctrl/state/conveyor_state.h"

#include "app/game/ctrl/state/floor_states.h"
#include "app/game/ctrl/support/battle_cells.h"
#include "app/game/ctrl/support/carrying_belt.h"
#include "app/game/object/object.h"
#include "engine/scene/node.h"
#include "morvix/assert.h"

void InConveyorFloorCtrl::init(const morvix::Value& data) {
    FZ_ASSERT(_object != nullptr && _object->_isLive, "InConveyorFloorCtrl:init: data is error!");
    _speed = data["speed"].asNumber();
    _dir = static_cast<Direction>(static_cast<int>(data["dir"].asNumber()));
    _tobj = static_cast<int>(data["tobj"].asNumber());
    _tNos = data["Nos"];
    _dirVec = battle_cells::unitOf(_dir);
    setState(StateType::ready);
}

void InConveyorFloorCtrl::begin() {
    setState(StateType::running);
}

void InConveyorFloorCtrl::update(float dt) {
    eng::Node& node = *_object->_node;
    // The shift comes before the checks, so the frame that ends the ride still carries the actor:
    // 60 px/s over 0.05 s is 3 px.
    node.setPosition(node.getPosition() + _dirVec * static_cast<float>(_speed * dt));
    const CarryingBelt* belt = CarryingBelt::find(_tobj);
    if (!onBelt() || belt == nullptr || !belt->_hasTriggre) setState(StateType::finish);
    // An enemy that faces any way other than the belt's has its discomfort renewed on each frame.
    if (_object->_group == Group::Enemy && _object->getStatus(StatusSlot::curDir).asNumber() != enumValue(_dir)) {
        refreshDiscomfort(*_object);
    }
}

bool InConveyorFloorCtrl::onBelt() const {
    const int cell = battle_cells::cellOf(*_object);
    // Script lists count from 1.
    for (std::size_t i = 1; i <= _tNos.length(); ++i) {
        if (_tNos[i].asNumber() == cell) return true;
    }
    return false;
}

void InConveyorFloorCtrl::finish() {
    _object->setStatus(StatusSlot::inConveyorFloor, morvix::Value(), true);
    Control::finish();
}
