// The checks of one level's tile map, and of what its objects name in the level's instance table.
#pragma once

#include "app/data_check/level_check.h"

namespace fz::data_check {

void checkTileMap(const DataFile& map, const DataFile& instance, const SharedData& shared, ProblemLog& log);

}  // namespace fz::data_check
