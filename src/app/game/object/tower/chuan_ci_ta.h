// The piercing tower: a spike launcher facing one way, drawn with its cooldown bar, that never turns to aim.
#pragma once

#include "app/game/object/tower/directed_tower.h"

class ChuanCiTa : public DirectedTower {
public:
    void init(const morvix::Value& data) override;
};
