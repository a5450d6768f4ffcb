// The battle of the skill tests with the piercing, fan, punch, hook, speed-up, plank-bridge and laser towers real
// too: towers built on cells as the build widget makes them, or placed with the level map's facing.
#pragma once

#include <string>

#include "app/game/manager/speed_mgr.h"
#include "app/game/skill/skill_battle.h"

namespace skill_test {

class TowerKindsTest : public SkillBattleTest {
protected:
    static constexpr int kPush = 101;
    static constexpr int kPull = 102;
    static constexpr int kPiercing = 103;
    static constexpr int kFan = 3;
    static constexpr int kBridge = 4;
    static constexpr int kFrost = 5;
    static constexpr int kSpeedUp = 6;
    static constexpr int kFlame = 7;

    void SetUp() override {
        SkillBattleTest::SetUp();
        // On the stage, so the nodes' actions (a fist's strike, a hook's throw) run.
        _world->eng::Layer::onEnter();
    }

    // A level of the towers' own fixture levels, with the towers its map places and its waves.
    void open(int level) {
        install(LangConfig::kChinese, {std::string(FZ_TEST_FIXTURES) + "/levels/tower_kinds", FZ_SOURCE_DIR});
        stagesOff.restore();
        BattleTest::enterAndStart(level);
        installHud();
        _world->eng::Layer::onEnter();
    }
    // A tower of the level map: its record carries the map object's properties, here only its facing (0: none).
    static TowerBase& place(int id, int level, int cell, int dir = 0) {
        Value record = g_configCenter->getTowerData(id, level);
        record.set("pos", point(centre(cell)));
        const Value tiled = Value::newTable();
        if (dir != 0) tiled.set("dir", dir);
        record.set("tiledData", tiled);
        const std::string kind(record["properties"]["name"].asString());
        return static_cast<TowerBase&>(*g_objectCenter->create(TypeInfo::get(kind), record));
    }
    // Frames of the battle and of the nodes' actions together, at 1/60 s.
    void play(int count) {
        for (int i = 0; i < count; ++i) {
            frames(1);
            runActions(1.0f / 60.0f);
        }
    }
    static int count(PoolId pool) { return g_objectCenter->liveCount(pool); }
    static double speed(const Object& actor) { return actor.getStatus(StatusSlot::curSpeed).asNumber(); }
    static int frost(const Object& enemy) {
        return static_cast<int>(enemy.getStatus(StatusSlot::inFrozenLaser)["count"].asNumber());
    }
    // The speed the rule gives the enemy without the frost slow.
    static double unslowed(NorEnemy& enemy) {
        const Value held = enemy.getStatus(StatusSlot::inFrozenLaser);
        enemy.setStatus(StatusSlot::inFrozenLaser, record({{"count", 0}, {"value", 0}}), true);
        g_speedMgr->onSpeed(enemy);
        const double base = speed(enemy);
        enemy.setStatus(StatusSlot::inFrozenLaser, held, true);
        g_speedMgr->onSpeed(enemy);
        return base;
    }
};

}  // namespace skill_test
