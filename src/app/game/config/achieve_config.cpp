#include "app/game/config/achieve_config.h"

std::optional<AchieveType> achieveTaskType(int taskId) {
    struct Range {
        int last;
        AchieveType counter;
    };
    static constexpr Range kRanges[] = {
        {6, AchieveType::killEnemy}, {12, AchieveType::inSpikeEnemy}, {18, AchieveType::inSeaEnemy},
        {23, AchieveType::getStar3}, {30, AchieveType::buildTower},
    };
    if (taskId < 1) return std::nullopt;
    for (const Range& range : kRanges) {
        if (taskId <= range.last) return range.counter;
    }
    return std::nullopt;
}
