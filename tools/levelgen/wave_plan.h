// The stages and waves of a level, drawn from a difficulty curve over the campaign with per-level overrides.
#pragma once

#include <map>
#include <vector>

#include "map_plan.h"

namespace levelgen {

struct StagePlan {
    double readyTime = 0;
    std::vector<int> points;
    int coin = 0;
    std::vector<std::pair<std::string, int>> items;  // item name, count
};

struct WavePlan {
    int stage = 1;
    std::vector<int> seq;  // keys of the level's enemy table
    double time = 0;
    int point = 1;
    int award = 0;
};

struct EnemyRef {
    int enemyId = 0;
    int level = 1;
    auto operator<=>(const EnemyRef&) const = default;
};

struct BattlePlan {
    double power = 1;  // the level's difficulty, 1 (first chapter) to about 11
    std::vector<StagePlan> stages;
    std::vector<WavePlan> waves;
    std::vector<EnemyRef> enemies;  // key i + 1
    int bestTime = 0;               // seconds a good player needs, for the time task
};

// Enemy ids of the kinds that recipes name: "crab", "octo", "shark".
int enemyIdOf(const std::string& kind);

BattlePlan planBattle(const Level& level, const MapPlan& map);

}  // namespace levelgen
