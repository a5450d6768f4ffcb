#include "app/game/object/tower/pull_ta.h"

#include "app/game/object/skin/skin_base.h"
#include "engine/scene/node.h"

void PullTa::init(const morvix::Value& data) {
    DirectedTower::init(data);
    _group = Group::Player;
    createSkin("PullTaSkin", data["skin"]);
    attachToWorld(kTowerZOrder);
    createSkill("PullAttack", data["properties"]);
    _dir = Direction::Left;
    connectRotate([this] { rotate(); });
    takeMapFacing(data, true);
    setDir(_dir);
}

void PullTa::rotate() {
    if (_skin != nullptr && _skin->_body) {
        _skin->_body->setRotation(static_cast<float>(270.0 - getStatus(StatusSlot::curAngle).asNumber()));
    }
}
