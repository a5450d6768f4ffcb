// The skin of a tower drawn whole: one sprite, "tower_<name>_<level>.png", which the tower turns toward its aim.
#pragma once

#include "app/game/object/skin/tower_skin.h"

class NorTowerSkin : public TowerSkin {
public:
    void construct(Object* owner, const morvix::Value& args) override;
};
