#include "app/game/skill/laser_attack.h"

#include "app/game/object/object.h"
#include "app/game/skill/target_rules.h"

bool LaserAttack::isValid(const Object& enemy) const {
    return target_rules::standsFree(enemy) && target_rules::withinRange(enemy, *_object, _attackRangeSqr, true);
}
