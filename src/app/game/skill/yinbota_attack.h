// The sound-wave tower's skill: once charged it breathes and waits for an enemy in range, then sends out a ring
// that hurts every enemy on the ground it reaches.
#pragma once

#include "app/game/skill/skill_base.h"

class YinBoTaAttack : public SkillBase {
public:
    void init(const morvix::Value& data) override;
    // The cooldown every frame, the watch for an enemy on decimation frames.
    void update(float dt) override;

    void CD(float dt) override;
    void chooseTarget(float dt);
    // Emits the ring from the tower's position.
    void onAttack(float dt) override;
};
