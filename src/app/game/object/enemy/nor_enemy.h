// The one enemy class behind every enemy kind (crab, octopus, shark): its skin, its chase of the hero, its hit points
// and attack, its default skills and the look of its level.
#pragma once

#include "app/game/object/enemy/enemy_base.h"

class NorEnemy : public EnemyBase {
public:
    // The order matters: the default skills read the attack and both actors' collision sizes.
    void init(const morvix::Value& data) override;

    // Present (a table) on an enemy that receives the default skills.
    morvix::Value _skillsData;

private:
    // Levels above 5 repeat the looks of 1 to 5, tinted red and scaled by the kind's table.
    void applyLevelLook(const morvix::Value& skin);
};
