/*
 * Builds a laser tower and turns its body whenever the curAngle status reports a change.
 */
#include "app/game/object/tower/laser_tower.h"

#include "app/game/object/skin/skin_base.h"
#include "engine/scene/node.h"

void LaserTower::init(const morvix::Value& data) {
    TowerBase::init(data);
    _group = Group::Player;
    createSkin("NorTowerSkin", data);
    addPedestal(data);
    attachNode(kZorder, data);
    createSkill(_skillClass, data);
    if (_skin != nullptr && _skin->_body) _skin->_body->setAnchorPoint({0.5f, 0.5f});
    statusEvent(StatusSlot::curAngle).connect(this, [this](StatusSlot, const morvix::Value&) { rotate(); });
    _isBrick = true;
}

// Adds the picture's own turn to the aim: an aim of 30 gives 210 with a turn of 180, and -14 with
// -44.
void LaserTower::rotate() {
    if (_skin != nullptr && _skin->_body) {
        _skin->_body->setRotation(static_cast<float>(getStatus(StatusSlot::curAngle).asNumber()) + _turn);
    }
}
