// What the towers' skills and shots ask of an enemy before they touch it, and the hit effect they leave on it.
#pragma once

class Object;

namespace target_rules {

// Alive, on the ground and not struggling in a forced move.
bool standsFree(const Object& enemy);
// Whether the two nodes lie within the radius; `strict` leaves out an enemy exactly at it.
bool withinRange(const Object& a, const Object& b, double radiusSqr, bool strict);
// The frames of the pattern, played once at 0.4 of the enemy's height and then gone; an enemy that still shows the
// effect of that tag gets no second one.
void showHit(Object& enemy, const char* pattern, int frames, int tag);

}  // namespace target_rules
