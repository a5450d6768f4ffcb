// The check of the shipped game data behind `fizzlemoor --check-data`: every level of the level list against its
// instance table, its tile map, the object tables, the type registry and the image list; the economy table and the
// sprite-sheet groups.
#pragma once

#include <ostream>
#include <string>

#include "app/data_check/level_check.h"

namespace fz {

// Checks the data modules in configDir (the folder holding main.json, common.json, images_list.json and the files of
// each level). Prints one line per problem, "file: path inside it: what is wrong", to out and returns how many it
// found; 0 means the data is sound.
int checkGameData(const std::string& configDir, std::ostream& out);

// The shared tables read once, then single levels checked against them, as a battle asks before it plays one.
class LevelDataCheck {
public:
    // Reads (and reports) the shared files of configDir; out must outlive the check.
    LevelDataCheck(std::string configDir, std::ostream& out);

    // Checks the level's row, instance table and tile map; gives the count of problems it printed.
    int check(int levelId);
    // The object tables and every level of the list; gives the count of all problems printed so far.
    int checkAll();

private:
    std::string _configDir;
    data_check::ProblemLog _log;
    data_check::SharedData _shared;
    data_check::DataFile _main;
};

}  // namespace fz
