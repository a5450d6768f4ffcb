// The play-script commands of the battle, for tests and tools: `level N` enters battle N from whatever scene runs,
// `battle` prints one line of the battle's state, `cell N` prints the design-space centre of map cell N, `bricks`
// prints how many road cells the map has and those that no brick picture covers, `end 1|0` decides the running
// battle. A command that cannot do its work gives what kept it from it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/driver/play_script.h"

std::vector<eng::ScriptExtension> battleScriptCommands();
std::string runBattleScriptCommand(const eng::ScriptCommand& command, std::ostream& out);
