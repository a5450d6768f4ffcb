// The checks of numbers that must lie in a range, so that what plays them does no arithmetic they would break,
// and of the shared tables outside the levels: the economy table and the sprite-sheet groups.
#pragma once

#include "app/data_check/problem_log.h"

namespace fz::data_check {

// The countdowns and coins of the level's stages and waves, and the cells its devices name on the map.
void checkLevelValueRanges(const DataFile& instance, const DataFile& map, ProblemLog& log);
// "gem_system.json": goods, rewards, draws, tasks, sign-in days, unlocks and offers.
void checkEconomy(const DataFile& economy, ProblemLog& log);
// "autoPackPlist.json": every group a list of sprite-sheet file names.
void checkSheetGroups(const DataFile& groups, ProblemLog& log);

}  // namespace fz::data_check
