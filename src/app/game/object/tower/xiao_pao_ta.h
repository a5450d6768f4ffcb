// The cannon tower: a turning barrel on a pedestal whose skill aims it at one enemy at a time and fires shells.
// The picture turns about the centre of the square at its top to follow the aim.
#pragma once

#include "app/game/object/tower/tower_base.h"

class XiaoPaoTa : public TowerBase {
public:
    static constexpr int kZorder = -10;

    void init(const morvix::Value& data) override;
    // The barrel of the picture points 45 degrees up and right: an aim of 45 leaves it unturned.
    void rotate();
};
