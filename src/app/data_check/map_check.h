// The checks of one level's tile map, and of what its objects name in the level's instance table.
#pragma once

#include "app/data_check/level_check.h"

namespace fz::data_check {

// level: the level's number, which tells the tutorial's lesson the map must carry (0 for none); roads, when given,
// receives the map's road layout.
void checkTileMap(const DataFile& map, const DataFile& instance, const SharedData& shared, ProblemLog& log,
                  int level = 0, RoadLayout* roads = nullptr);

}  // namespace fz::data_check
