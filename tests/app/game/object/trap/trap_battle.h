// A battle of the fixture levels with the real actors and the real traps: lays a trap of the common table at a
// cell, as the level set-up or the item bar does, and runs the director's frames.
#pragma once

#include <string>

#include "app/game/ctrl/state/state_battle.h"
#include "app/game/object/trap/trap_base.h"
#include "app/game/object/trap/trap_classes.h"

namespace trap_test {

using morvix::Value;

class TrapBattleTest : public state_test::StateBattleTest {
protected:
    void SetUp() override {
        static const bool registered = [] {
            registerTrapClasses(ObjectCenter::classes());
            return true;
        }();
        (void)registered;
        StateBattleTest::SetUp();
    }

    // The fixture level on a map made all road, on the stage so the actions of its nodes run.
    void enterOnRoad() {
        enterAndStart(1);
        setRoadEverywhere(true);
        _world->eng::Layer::onEnter();
    }
    // A trap record of the common table at the centre of a cell, with extra creation fields.
    static Value creation(int trapId, int level, int cell) {
        Value record = g_configCenter->getTrapData(trapId, level);
        const eng::Vec2 at = g_supFunction->getCenterPointByNo(cell);
        Value pos = Value::newTable();
        pos.set("x", at.x);
        pos.set("y", at.y);
        record.set("pos", pos);
        return record;
    }
    template <class Trap>
    static Trap& lay(const Value& record) {
        const std::string kind(record["properties"]["name"].asString());
        return dynamic_cast<Trap&>(*g_objectCenter->create(TypeInfo::get(kind), record));
    }
    template <class Trap>
    static Trap& lay(int trapId, int level, int cell) {
        return lay<Trap>(creation(trapId, level, cell));
    }
    // A crab that outlives any trap's bite, at the centre of a cell moved by offset.
    NorEnemy& sturdy(int cell, eng::Vec2 offset = {}) {
        NorEnemy& enemy = spawn(1, 2, cell);
        enemy.setStatus(StatusSlot::curHp, kSturdy, true);
        enemy._node->setPosition(enemy.getPosition() + offset);
        return enemy;
    }
    static double hp(const Object& enemy) { return enemy.getStatus(StatusSlot::curHp).asNumber(); }
    // Whether a packet of the state waits for the enemy's next decisions.
    static bool waiting(const Object& enemy, std::string_view state) {
        for (const StateData& packet : enemy._logicCtrl->_waitQueue) {
            if (packet.stateText.asString() == state) return true;
        }
        return false;
    }
    static constexpr double kSturdy = 1000.0;

    // Frames of the director with the actions of every node (the trap's animations and timers), at 1/60 s.
    void play(double span) {
        for (int i = 0, n = static_cast<int>(span * 60.0 + 0.5); i < n; ++i) {
            frames(1);
            runActions(1.0f / 60.0f);
        }
    }
    // Whether the object of that id is still in the registry and live.
    static bool alive(int objectId, PoolId pool = PoolId::trap) {
        for (auto [item, object] : g_objectCenter->pool(pool).pair_iter()) {
            if (object->_objectId == objectId) return object->_isLive;
        }
        return false;
    }
};

}  // namespace trap_test
