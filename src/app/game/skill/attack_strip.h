// The strip in front of a piercing tower or a fan: one cell wide, reaching from the tower's centre a given length
// along its facing. Points count as inside only strictly between its corners, so the tower's own centre line across
// the facing is outside.
#pragma once

#include "app/game/other/enum.h"
#include "engine/base/vec2.h"

class AttackStrip {
public:
    AttackStrip() = default;
    // cellWidth sets the breadth for every facing, also across a vertical strip.
    AttackStrip(const eng::Vec2& tower, Direction dir, float length, float cellWidth);

    bool contains(const eng::Vec2& point) const;

    eng::Vec2 _p1;  // on the left of the facing, at the tower
    eng::Vec2 _p2;  // on the right of the facing, at the far end
};
