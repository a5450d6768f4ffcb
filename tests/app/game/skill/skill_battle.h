// A battle of fixture level 1 with the real actors, skills and towers, without the level's own tower and waves:
// tests build their towers on cells and bring their enemies.
#pragma once

#include <vector>

#include "app/game/center/config_center.h"
#include "app/game/center/dec_frame_center.h"
#include "app/game/ctrl/state/walk_battle.h"
#include "app/game/object/tower/tower_base.h"
#include "app/game/object/tower/tower_classes.h"
#include "app/game/object/trap/shell_classes.h"
#include "app/game/skill/skill_classes.h"

namespace skill_test {

using morvix::Value;

// The skills, towers and shells for the registry, once for the process.
inline void registerSkillsAndTowers() {
    static const bool registered = [] {
        registerSkillClasses(ObjectCenter::classes());
        registerTowerClasses(ObjectCenter::classes());
        registerShellClasses(ObjectCenter::classes());
        return true;
    }();
    (void)registered;
}

class SkillBattleTest : public walk_test::WalkBattleTest {
protected:
    void SetUp() override {
        registerSkillsAndTowers();
        WalkBattleTest::SetUp();
        // On stage, so the actions of the world's nodes run.
        _world->eng::Layer::onEnter();
        std::vector<Object*> placed;
        for (const auto& [id, tower] : model()._towerList) placed.push_back(tower);
        for (Object* tower : placed) tower->die();
        g_objectCenter->update(0.0f);
    }

    // A tower of the common table's id and level on the centre of a cell, as the build widget makes it.
    static TowerBase& build(int id, int level, int cell) {
        Value record = g_configCenter->getTowerData(id, level);
        record.set("pos", point(centre(cell)));
        const std::string kind(record["properties"]["name"].asString());
        return static_cast<TowerBase&>(*g_objectCenter->create(TypeInfo::get(kind), record));
    }
    template <class Skill>
    static Skill& skillOf(const TowerBase& tower) {
        return static_cast<Skill&>(*tower._skill);
    }
    static bool alive(PoolId pool, int objectId) {
        for (const auto& [item, object] : g_objectCenter->pool(pool).pair_iter()) {
            if (object->_objectId == objectId) return object->_isLive;
        }
        return false;
    }
    // The object the pool filed last.
    static Base* newest(PoolId pool) {
        Base* last = nullptr;
        for (const auto& [item, object] : g_objectCenter->pool(pool).pair_iter()) last = &*object;
        return last;
    }
    // An enemy of the common table held where it stands (caught, not struggling) at a point.
    NorEnemy& standing(int id, const eng::Vec2& at) {
        NorEnemy& enemy = spawn(id, 1, cellOf(at));
        enemy._node->setPosition(at);
        post(enemy, "imprison", "ImprisonCtrl", record({{"time", 1000.0}}));
        frames(1);
        enemy._node->setPosition(at);
        return enemy;
    }
    static Value record(std::initializer_list<std::pair<const char*, Value>> fields) {
        const Value table = Value::newTable();
        for (const auto& [key, value] : fields) table.set(key, value);
        return table;
    }
    // The first cell of a place kind of the map's tab table.
    static int placeOf(int kind) {
        for (int no = 1; no <= g_gameModel->cellCount(); ++no) {
            if (g_gameModel->_tabData[no] == kind) return no;
        }
        return 0;
    }
};

}  // namespace skill_test
