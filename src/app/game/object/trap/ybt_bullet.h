// The sound-wave ring: it grows from its tower at a steady speed, hurts once every enemy on the ground within its
// range when it reaches the range, and fades out a little beyond it.
#pragma once

#include <memory>

#include "app/game/object/trap/trap_base.h"

namespace eng {
class Sprite;
}

// Named as the game's data names the kind.
class ybtBullet : public TrapBase {
public:
    static constexpr double kDefaultSpeed = 200.0;  // radius growth, points per second
    static constexpr double kFadeBeyond = 40.0;     // the ring outlives its blow by this much radius
    static constexpr float kCentreRise = 24.0f;     // the ring is drawn around the tower's top
    static constexpr int kRingZ = 999;
    static constexpr int kBurstZ = 1000;
    static constexpr int kHurtTag = 1011001;

    // Creation data: `pos` (the tower's position), `attack`, `attackRange` and optionally `speed`.
    void init(const morvix::Value& data) override;
    void update(float dt) override;
    // The blow: every live enemy on the ground within the range, struggling ones too.
    void trigger();

    double _attack = 0.0;
    double _speed = kDefaultSpeed;
    double _curRidius = 0.0;
    double _curScale = 0.0;
    bool _hasDamaged = false;
    std::shared_ptr<eng::Sprite> _bulletSp;
    double _ybtBulletRidius = 1.0;
    double _attackRange = 0.0;
    double _attackRangeSqr = 0.0;
};
