// The check of the shipped game data behind `fizzlemoor --check-data`: every level of the level list against its
// instance table, its tile map, the object tables, the type registry and the image list.
#pragma once

#include <ostream>
#include <string>

namespace fz {

// Checks the data modules in configDir (the folder holding main.json, common.json, images_list.json and the files of
// each level). Prints one line per problem, "file: path inside it: what is wrong", to out and returns how many it
// found; 0 means the data is sound.
int checkGameData(const std::string& configDir, std::ostream& out);

}  // namespace fz
