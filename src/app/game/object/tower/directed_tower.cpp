/*
 * Keeps the facing in _dir and passes it to the skill and the picture. takeMapFacing changes only
 * the field, so setDir must follow it, as in faceAsPlaced.
 */
#include "app/game/object/tower/directed_tower.h"

#include "app/game/object/skin/skin_base.h"
#include "app/game/skill/facing_skill.h"
#include "engine/scene/node.h"

void DirectedTower::setDir(Direction dir) {
    _dir = dir;
    if (FacingSkill* skill = facingSkill()) skill->setDir(dir);
    if (eng::Node* turned = turnedNode()) turned->setRotation(facingRotation(dir));
}

void DirectedTower::setWork(bool work) {
    if (FacingSkill* skill = facingSkill()) skill->setWork(work);
}

void DirectedTower::takeMapFacing(const morvix::Value& data, bool work) {
    const morvix::Value& tiled = data["tiledData"];
    if (!tiled.isTable()) return;
    // Values outside 1 to 4 keep the earlier facing: a 0 or a 5 leaves Left as it was.
    if (const double dir = tiled["dir"].asNumber(); dir >= 1 && dir <= 4) _dir = static_cast<Direction>(dir);
    if (work) setWork(true);
}

void DirectedTower::faceAsPlaced(const morvix::Value& data) {
    _dir = Direction::Left;
    takeMapFacing(data, true);
    setDir(_dir);
}

// Null when there is no skill or it is not a FacingSkill, and the callers then skip it.
FacingSkill* DirectedTower::facingSkill() const {
    return dynamic_cast<FacingSkill*>(_skill);
}

eng::Node* DirectedTower::turnedNode() const {
    return _skin != nullptr ? _skin->_body.get() : nullptr;
}
