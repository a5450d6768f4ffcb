// The checks of one level: its row of the level list, its instance table and its tile map.
#pragma once

#include "app/data_check/problem_log.h"

namespace fz::data_check {

// The files every level is checked against.
struct SharedData {
    DataFile common;
    DataFile images;
};

void checkObjectTables(const SharedData& shared, ProblemLog& log);

void checkLevel(const std::string& configDir, const morvix::Value& levelId, const morvix::Value& row,
                const SharedData& shared, ProblemLog& log);

}  // namespace fz::data_check
