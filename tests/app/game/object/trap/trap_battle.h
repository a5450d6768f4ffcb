// A battle of the fixture levels with the real actors and the real traps: lays a trap of the common table at a
// cell, as the level set-up or the item bar does, and runs the director's frames.
#pragma once

#include <string>

#include "app/game/ctrl/states/state_battle.h"
#include "app/game/object/trap/trap_base.h"

namespace trap_test {

using morvix::Value;

class TrapBattleTest : public state_test::StateBattleTest {
protected:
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
    // Whether the object of that id is still in the registry and live.
    static bool alive(int objectId, PoolId pool = PoolId::trap) {
        for (auto [item, object] : g_objectCenter->pool(pool).pair_iter()) {
            if (object->_objectId == objectId) return object->_isLive;
        }
        return false;
    }
};

}  // namespace trap_test
