// The mark a tower's shell leaves on the enemy it hits: a one-shot frame effect on the enemy's body at 0.4 of its
// height, at most one of a kind at a time. Its tag lies above the battle pause's threshold, so it plays on.
#pragma once

#include "app/game/ctrl/state/state_effect.h"

class Object;

namespace shell_hit {

inline constexpr int kMarkZ = 10;

// Nothing when the enemy already shows a mark of that tag.
void mark(Object& enemy, const state_effect::Effect& effect, int tag);

}  // namespace shell_hit
