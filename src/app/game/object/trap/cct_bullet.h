// The piercing tower's spike: flies straight along the tower's facing for its whole range, through enemies and
// over water alike, and hurts every ground enemy it passes once. It outlives its tower.
#pragma once

#include <memory>
#include <vector>

#include "app/game/object/trap/trap_base.h"
#include "app/game/other/enum.h"
#include "engine/base/vec2.h"

namespace eng {
class Sprite;
}

// The registry's class name, kept as the game names it.
class cctBullet : public TrapBase {  // NOLINT(readability-identifier-naming)
public:
    static constexpr int kHitEffectTag = 101011;

    // data: pos, attack, shootRange, attackDir and, optionally, speed.
    void construct(Object* owner, const morvix::Value& data) override;
    void update(float dt) override;
    void triggerDamage();
    void destroy() override;

    double _attack = 0.0;
    Direction _dir = Direction::Left;
    double _speed = 500.0;
    std::vector<int> _hasDamagedList;  // enemies already hit, by object id; a handful per flight
    std::shared_ptr<eng::Sprite> _bulletSp;
    eng::Vec2 _oriPos;
    double _shootRange = 0.0;
    double _attackRange = 46.0;
    eng::Vec2 _dirVec;
};
