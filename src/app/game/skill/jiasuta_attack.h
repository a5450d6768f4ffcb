// The speed-up tower's skill: while the hero stands alive on the ground inside the tower's circle, the hero moves
// faster by the tower's bonus. The bonus is one lasting term of the speed rule, so it holds through every
// recomputation of the hero's speed and goes exactly when the hero leaves or the tower is removed.
#pragma once

#include "app/game/skill/skill_base.h"
#include "engine/base/vec2.h"

class JiasuTaAttack : public SkillBase {
public:
    void init(const morvix::Value& data) override;
    void update(float dt) override;
    void checkDead() override;

    void followHero();

    eng::Vec2 _pos;
    bool _hasAddSpeed = false;

private:
    void setRaise(bool on);
};
