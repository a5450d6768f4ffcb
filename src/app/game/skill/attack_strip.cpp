/*
 * Builds an axis-aligned box from two opposite corners and tests points against it.
 */
#include "app/game/skill/attack_strip.h"

#include <cmath>

#include "app/game/ctrl/support/battle_cells.h"

AttackStrip::AttackStrip(const eng::Vec2& tower, Direction dir, float length, float cellWidth) {
    const eng::Vec2 v = battle_cells::unitOf(dir);
    const eng::Vec2 left{-v.y, v.x};
    // With v = (1, 0), tower (0, 0), length 100 and cellWidth 40, the corners are (0, 20) and
    // (100, -20).
    _p1 = tower + left * (cellWidth / 2.0f);
    _p2 = tower + v * length - left * (cellWidth / 2.0f);
}

bool AttackStrip::contains(const eng::Vec2& point) const {
    // Being nearer than the full extent to both corners means lying strictly between them,
    // whichever corner is larger.
    const float dx = std::abs(_p1.x - _p2.x);
    const float dy = std::abs(_p1.y - _p2.y);
    return std::abs(point.x - _p1.x) < dx && std::abs(point.x - _p2.x) < dx && std::abs(point.y - _p1.y) < dy &&
           std::abs(point.y - _p2.y) < dy;
}
