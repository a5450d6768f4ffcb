/*
 * Compares squared distances in doubles, so no root is taken; an enemy exactly on the radius
 * fails.
 */
#include "app/game/skill/laser_attack.h"

#include "app/game/object/object.h"

bool LaserAttack::isValid(const Object& enemy) const {
    if (!isFreeOnGround(enemy)) return false;
    const eng::Vec2 d = enemy.getPosition() - _object->getPosition();
    return static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y < _attackRangeSqr;
}
