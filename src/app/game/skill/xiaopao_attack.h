// The cannon's skill: after each cooldown it takes one enemy in range, keeps it from shot to shot while it stays a
// fair target, turns the barrel towards it and, once aimed, fires a shell from the muzzle. It breathes while it has
// nothing to aim at.
#pragma once

#include "app/game/object/live_link.h"
#include "app/game/skill/skill_base.h"

class XiaoPaoTaAttack : public SkillBase {
public:
    static constexpr float kMuzzleLength = 48.0f;

    void init(const morvix::Value& data) override;
    // Every frame: the cooldown, the choice on decimation frames, the shot, then the barrel.
    void update(float dt) override;
    void clear() override;

    void CD(float dt) override;
    void chooseTarget(float dt);
    // Fires when the last frame's turn left the barrel on a target that is free on the ground; the range is not
    // asked again, so a target that walked out while the barrel turned still gets its shell.
    void onAttack(float dt) override;
    void rotBarrel(float dt);

    Object* target() const { return _attackTarget.get(); }

    bool _aimAt = false;

private:
    LiveLink _attackTarget;
};
