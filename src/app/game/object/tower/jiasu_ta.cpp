/*
 * Builds the tower in the TowerBase order, with its skill made last.
 */
#include "app/game/object/tower/jiasu_ta.h"

void JiasuTa::init(const morvix::Value& data) {
    TowerBase::init(data);
    _group = Group::Player;
    createSkin("NorTowerSkin", data);
    attachNode(kZorder, data);
    createSkill("JiasuTaAttack", data);
}
