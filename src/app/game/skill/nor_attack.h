// An enemy's bite: once its body touches the hero's, both on the ground and the enemy free, it asks its state
// machine for the attack, which hurts the hero and spends the enemy. It asks again if that request was turned down.
#pragma once

#include "app/game/skill/skill_base.h"

class NorAttack : public SkillBase {
public:
    // The contact radius and the damage, read from both actors now: the hero exists before any enemy.
    void init(const morvix::Value& data) override;
    void update(float dt) override;
    // The contact test, one decimation frame in five while the hero lives.
    void onAttack(float dt) override;
    // Posts the attack to the owner.
    void finish() override;
    // A request the transition table turned down is not spent: the next touch asks again.
    void acceptMes(const StateMes& message) override;

    bool _hasOver = false;  // the attack was asked for and not turned down
    double _contactSqr = 0.0;
    double _damage = 0.0;
};
