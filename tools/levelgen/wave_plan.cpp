#include "wave_plan.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace levelgen {

namespace {

constexpr int kLimitType = 3;
constexpr int kLuckType = 4;

// The enemy kinds the tool can write, with the coins a kill pays on top of the enemy's level: tougher kinds pay
// more so a wave of sharks funds the towers it asks for. A kind joins the tool only with its own figure.
struct EnemyKind {
    const char* name;
    int id;
    int bounty;
};
constexpr EnemyKind kEnemyKinds[] = {{"crab", 1, 6}, {"octo", 3, 10}, {"shark", 6, 14}};

int bounty(int enemyId, int level) {
    for (const EnemyKind& kind : kEnemyKinds) {
        if (kind.id == enemyId) return kind.bounty + level;
    }
    throw std::runtime_error("enemy " + std::to_string(enemyId) + " has no kill reward in the level tool");
}

int paid(const Level& level, int coins) {
    return static_cast<int>(std::lround(coins * level.coins));
}

int keyOf(BattlePlan& plan, EnemyRef ref) {
    auto it = std::find(plan.enemies.begin(), plan.enemies.end(), ref);
    if (it != plan.enemies.end()) return static_cast<int>(it - plan.enemies.begin()) + 1;
    plan.enemies.push_back(ref);
    return static_cast<int>(plan.enemies.size());
}

std::vector<std::string> defaultKinds(double power) {
    if (power < 2) return {"crab"};
    if (power < 4) return {"crab", "octo"};
    return {"crab", "octo", "shark"};
}

int defaultStages(const Level& level, double power) {
    if (level.type == kLimitType) return std::min(10, 6 + static_cast<int>(power / 3));
    if (level.type == kLuckType) return 3;
    return std::min(6, 3 + static_cast<int>(power / 3));
}

std::vector<int> stagePoints(const Level& level, const MapPlan& map, int stage) {
    const int spawnCount = static_cast<int>(map.spawns.size());
    if (static_cast<int>(level.stagePoints.size()) >= stage) return level.stagePoints[stage - 1];
    // The first stage comes from one side only; later ones open the other spawn points one by one.
    std::vector<int> points;
    for (int p = 1; p <= std::min(spawnCount, stage); ++p) points.push_back(p);
    return points;
}

// One wave: mostly the level's lightest kind, heavier kinds mixed in further into the level. The heavy share and
// the enemies' level follow the difficulty, with the stage adding a little pressure towards the end.
std::vector<EnemyRef> generatedWave(const std::vector<std::string>& kinds, double power, int stage, int wave,
                                    unsigned seed) {
    const int size = std::min(12, 3 + static_cast<int>(power * 0.6 + (stage - 1) * 0.6) + wave);
    const int topLevel = std::clamp(1 + static_cast<int>((power - 1) * 0.85), 1, 10);
    const double heavyShare = std::min(0.6, 0.12 * (power - 1) + 0.05 * (stage - 1));
    std::vector<EnemyRef> seq;
    for (int i = 0; i < size; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double roll = static_cast<double>((seed >> 8) % 1000) / 1000.0;
        size_t kind = 0;
        if (kinds.size() > 1 && roll < heavyShare) kind = 1 + (seed >> 20) % (kinds.size() - 1);
        const int level = std::max(1, topLevel - static_cast<int>((seed >> 12) % 2) - (kind > 0 ? 1 : 0));
        seq.push_back({enemyIdOf(kinds[kind]), level});
    }
    // Heavier enemies walk at the back of their wave, behind the crabs that open it.
    std::stable_sort(seq.begin(), seq.end(), [](EnemyRef a, EnemyRef b) { return a.enemyId < b.enemyId; });
    return seq;
}

}  // namespace

int enemyIdOf(const std::string& kind) {
    for (const EnemyKind& known : kEnemyKinds) {
        if (kind == known.name) return known.id;
    }
    throw std::runtime_error("unknown enemy kind \"" + kind + "\"");
}

BattlePlan planBattle(const Level& level, const MapPlan& map) {
    BattlePlan plan;
    plan.power = campaignPower(level);
    const double power = plan.power;
    const std::vector<std::string> kinds = level.kinds.empty() ? defaultKinds(power) : level.kinds;
    int stageCount = level.stages > 0 ? level.stages : defaultStages(level, power);
    for (const auto& w : level.waves) stageCount = std::max(stageCount, w.stage);

    unsigned seed = static_cast<unsigned>(level.id) * 40503u + 7u;
    for (int s = 1; s <= stageCount; ++s) {
        StagePlan stage;
        stage.readyTime = s == 1 ? 5 : 6;
        stage.points = stagePoints(level, map, s);
        stage.coin = paid(level, s == 1 ? 220 + 30 * static_cast<int>(power) : 40 + 15 * static_cast<int>(power));
        if (auto it = level.stageTraps.find(s); it != level.stageTraps.end()) stage.items = it->second;
        plan.stages.push_back(stage);

        std::vector<WavePlan> stageWaves;
        for (const auto& spec : level.waves) {
            if (spec.stage != s) continue;
            WavePlan wave{s, {}, spec.time, spec.point, 0};
            for (const auto& [kind, lv] : spec.enemies) {
                const EnemyRef ref{enemyIdOf(kind), lv};
                wave.seq.push_back(keyOf(plan, ref));
                wave.award += bounty(ref.enemyId, ref.level);
            }
            wave.award = paid(level, wave.award);
            stageWaves.push_back(wave);
        }
        if (stageWaves.empty()) {
            const int waveCount = 1 + (s >= 2 && power >= 2) + (s >= 3 && power >= 5);
            double time = 3;
            for (int w = 0; w < waveCount; ++w) {
                seed = seed * 69069u + 1u;
                WavePlan wave{s, {}, time, stage.points[w % stage.points.size()], 0};
                for (const EnemyRef ref : generatedWave(kinds, power, s, w, seed)) {
                    wave.seq.push_back(keyOf(plan, ref));
                    wave.award += bounty(ref.enemyId, ref.level);
                }
                wave.award = paid(level, wave.award);
                time += 0.6 * wave.seq.size() + 7;
                stageWaves.push_back(wave);
            }
        }
        double stageEnd = 0;
        for (const auto& w : stageWaves) stageEnd = std::max(stageEnd, w.time + 0.6 * w.seq.size());
        plan.bestTime += static_cast<int>(stage.readyTime + stageEnd + 20);
        plan.waves.insert(plan.waves.end(), stageWaves.begin(), stageWaves.end());
    }
    for (const auto& stage : plan.stages)
        for (const int p : stage.points)
            if (p < 1 || p > static_cast<int>(map.spawns.size()))
                throw std::runtime_error("stage spawn point " + std::to_string(p) + " does not exist");
    plan.bestTime = (plan.bestTime + 9) / 10 * 10;
    return plan;
}

}  // namespace levelgen
