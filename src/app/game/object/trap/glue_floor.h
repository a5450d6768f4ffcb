// The glue tile: enemies on the ground on its cell walk slowed for as long as they stand on glue.
#pragma once

#include "app/game/object/trap/trap_base.h"

class GlueFloor : public TrapBase {
public:
    void construct(Object* owner, const morvix::Value& args) override;
    void update(float dt) override;

    double _percentSpend = 1.0;  // the share of the walk speed kept

private:
    morvix::Value _packet;  // one record for every enemy the tile slows
};
