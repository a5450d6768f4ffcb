// The flame laser tower's skill: holds one flame beam at a time on the oldest enemy it may take, and breathes
// while it has none.
#pragma once

#include "app/game/skill/laser_attack.h"

class FireLaserAttack : public LaserAttack {
public:
    void init(const morvix::Value& data) override;
    void update(float dt) override;
    void onAttack(float dt) override;
    void removeTarget(int beamId, int enemyId) override;
};
