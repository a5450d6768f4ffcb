// The bear trap: the first enemy on the ground that comes within its jaws is bitten, held for the record's time
// and the trap is spent.
#pragma once

#include "app/game/object/trap/trap_base.h"

class BuShouJia : public TrapBase {
public:
    void construct(Object* owner, const morvix::Value& args) override;
    void update(float dt) override;

    double _attack = 0.0;
    double _time = 0.0;
    double _reachSqr = 0.0;  // squared map pixels

private:
    // A trap that snapped on an enemy its hold would not reach (one striking, dying or burning) would be lost.
    static bool canHold(const Object& enemy);
};
