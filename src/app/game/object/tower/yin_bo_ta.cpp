/*
 * Builds a tower that follows no aim, with its skill made last.
 */
#include "app/game/object/tower/yin_bo_ta.h"

void YinBoTa::init(const morvix::Value& data) {
    TowerBase::init(data);
    _group = Group::Player;
    createSkin("NorTowerSkin", data);
    attachNode(kZorder, data);
    _isBrick = true;
    createSkill("YinBoTaAttack", data);
}
