// The pin tile: enemies on the ground on its cell lose hit points by the second, feel it when slowed, and wear the
// pins' mark, which makes an untyped kill count as the pins'.
#pragma once

#include "app/game/object/trap/trap_base.h"

class PinsFloor : public TrapBase {
public:
    void construct(Object* owner, const morvix::Value& args) override;
    void update(float dt) override;

    double _percentAttack = 0.0;  // damage per second
    // The tile strikes on its first update and then on every third, with the time summed since its last strike,
    // so its damage per second does not depend on the frame rate.
    int _count = 2;
    double _sum = 0.0;

private:
    void strike(double t);
    static void mark(Object& enemy);
};
