// The punch tower: an arm and fist that strike the cell in front of it.
#pragma once

#include "app/game/object/tower/directed_tower.h"

class PushTa : public DirectedTower {
public:
    void init(const morvix::Value& data) override;
};
