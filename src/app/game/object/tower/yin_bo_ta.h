// The sound-wave tower: a still tower whose skill sends out rings that hurt every enemy on the ground they reach.
#pragma once

#include "app/game/object/tower/tower_base.h"

class YinBoTa : public TowerBase {
public:
    static constexpr int kZorder = -10;

    void init(const morvix::Value& data) override;
};
