// Which achievement counter measures each achievement task.
#pragma once

#include <optional>

#include "app/game/other/enum.h"

inline constexpr int kAchieveTaskCount = 30;

// The counter of task ids 1 to 30; nothing for any other id.
std::optional<AchieveType> achieveTaskType(int taskId);
