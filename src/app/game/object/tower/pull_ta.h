// The hook tower: a hook on a rope that shows the facing until its skill first aims, and then follows the aim.
#pragma once

#include "app/game/object/tower/directed_tower.h"

class PullTa : public DirectedTower {
public:
    void init(const morvix::Value& data) override;
    // The hook hangs down in the picture, so the aim, counter-clockwise from +x, turns it by 270 less the aim.
    void rotate();
};
