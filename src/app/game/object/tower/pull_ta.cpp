/*
 * Builds the hook tower, whose body shows the placed facing until a curAngle event turns it.
 */
#include "app/game/object/tower/pull_ta.h"

#include "app/game/object/skin/skin_base.h"
#include "engine/scene/node.h"

void PullTa::init(const morvix::Value& data) {
    DirectedTower::init(data);
    _group = Group::Player;
    createSkin("PullTaSkin", data);
    attachNode(kZorder, data);
    createSkill("PullAttack", data);
    statusEvent(StatusSlot::curAngle).connect(this, [this](StatusSlot, const morvix::Value&) { rotate(); });
    faceAsPlaced(data);
}

// An aim of 270, straight down, gives rotation 0; an aim of 0 gives 270.
void PullTa::rotate() {
    if (_skin != nullptr && _skin->_body) {
        _skin->_body->setRotation(static_cast<float>(270.0 - getStatus(StatusSlot::curAngle).asNumber()));
    }
}
