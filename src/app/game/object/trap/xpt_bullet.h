// The cannon's shell: it flies in a tenth of a second to where its enemy stood at the shot and hurts it there, or
// vanishes when the enemy died on the way. The tower's end does not stop a shell in flight.
#pragma once

#include "app/game/object/live_link.h"
#include "app/game/object/trap/trap_base.h"

// Named as the game's data names the kind.
class xptBullet : public TrapBase {
public:
    static constexpr float kFlightTime = 0.1f;
    static constexpr int kZorder = 1000;
    static constexpr int kHitTag = 101101;

    // Creation data: `pos` (the muzzle), `target` (the enemy's object id) and `attack`.
    void init(const morvix::Value& data) override;
    void clear() override;
    // The hit: the mark, the damage, the shell's end.
    void trigger();

    double _attack = 0.0;
    LiveLink _target;
};
