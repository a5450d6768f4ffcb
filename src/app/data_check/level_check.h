// The checks of one level: its row of the level list, its instance table and its tile map.
#pragma once

#include <vector>

#include "app/data_check/problem_log.h"

namespace fz::data_check {

class HudBars;

// The files every level is checked against.
struct SharedData {
    DataFile common;
    DataFile images;
    // The battle HUD's bars, when the map's pictures are to be kept clear of them.
    const HudBars* hud = nullptr;
};

// A map's road cells, passable or closed, by cell number in rising order: what makes two levels' layouts the same.
struct RoadLayout {
    int width = 0;
    int height = 0;
    std::vector<int> cells;
};

void checkObjectTables(const SharedData& shared, ProblemLog& log);

// Checks one level; roads, when given, receives its map's road layout (empty when the map cannot be read).
void checkLevel(const std::string& configDir, const morvix::Value& levelId, const morvix::Value& row,
                const SharedData& shared, ProblemLog& log, RoadLayout* roads = nullptr);

}  // namespace fz::data_check
