// The bear trap: the first live enemy on the ground that comes within its jaws is bitten and held for the record's
// time, whatever else holds it (its own state table decides the hold), and the trap is spent.
#pragma once

#include "app/game/object/trap/trap_base.h"

class BuShouJia : public TrapBase {
public:
    void construct(Object* owner, const morvix::Value& args) override;
    void update(float dt) override;

    double _attack = 0.0;
    double _time = 0.0;
    double _reachSqr = 0.0;  // squared map pixels
};
