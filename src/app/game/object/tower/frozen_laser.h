// The frost laser tower; its picture's barrel points 44 degrees off the aim it is drawn at.
#pragma once

#include "app/game/object/tower/laser_tower.h"

class FrozenLaser : public LaserTower {
public:
    FrozenLaser() : LaserTower(-44.0f, "FrozenLaserAttack") {}
};
