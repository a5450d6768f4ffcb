// The levels a player can reach, as the level-select screens list them: the campaign up to the game's level cap and
// the holiday page's playable levels, each where the level table has its row. Scripts that play every level ask the
// game for this list (--list-levels) instead of writing the range down again.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "morvix/value.h"

namespace fz {

std::vector<int> playableLevels(const morvix::Value& mainTable);

// Prints the playable levels of the level table in configDir, one a line; 1 with a message when it cannot be read.
int printPlayableLevels(const std::string& configDir, std::ostream& out, std::ostream& err);

}  // namespace fz
