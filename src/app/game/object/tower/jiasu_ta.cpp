#include "app/game/object/tower/jiasu_ta.h"

void JiasuTa::init(const morvix::Value& data) {
    TowerBase::init(data);
    _group = Group::Player;
    createSkin("NorTowerSkin", data["skin"]);
    attachToWorld(kTowerZOrder);
    createSkill("JiasuTaAttack", data["properties"]);
}
