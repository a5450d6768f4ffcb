// What the two laser skills share: which enemies a beam may take (strictly inside the radius, unlike the shooting
// towers, so that a beam outlives small moves across the edge), and the end report of their beams.
#pragma once

#include "app/game/skill/skill_base.h"

class LaserAttack : public SkillBase {
public:
    bool isValid(const Object& enemy) const;
    // A beam of this skill has ended; called once per beam, while the skill lives.
    virtual void removeTarget(int beamId, int enemyId) = 0;

    double _speed = 0.0;  // the frost beams' slow; none for the flame
};
