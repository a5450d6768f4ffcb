// The speed-up tower: lends the hero speed while the hero stands within its circle.
#pragma once

#include "app/game/object/tower/tower_base.h"

class JiasuTa : public TowerBase {
public:
    static constexpr int kZorder = -10;

    void init(const morvix::Value& data) override;
};
