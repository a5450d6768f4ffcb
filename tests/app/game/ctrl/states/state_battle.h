// A battle of the fixture levels for the actors' states: posts a state packet to an actor and reads back the job
// running in a slot.
#pragma once

#include <memory>
#include <string_view>

#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/other/support_function.h"
#include "app/game/object/actor/actor_battle.h"

namespace state_test {

using morvix::Value;

class StateBattleTest : public actor_test::ActorBattleTest {
protected:
    static void post(Object& actor, std::string_view state, std::string_view cls, Value data = {}) {
        actor._logicCtrl->addWaitStatus(createStateData(state, cls, std::move(data)));
    }
    template <class Ctrl = Control>
    static Ctrl* running(const Object& actor, std::string_view slotName = "curJob") {
        return static_cast<Ctrl*>(actor._logicCtrl->_runningStateSet[fsmTables().stateNameToInfo.findSlot(slotName)]);
    }
    static std::string_view status(const Object& actor, StatusSlot slot) { return actor.getStatus(slot).asString(); }
    // Whole frames of the director for the seconds, at 1/60 s.
    void seconds(double span) { frames(static_cast<int>(span * 60.0 + 0.5)); }
    // Files a test's stand-in under a class of the registry, once for the process.
    template <class StandIn>
    static void registerStandIn(std::string_view classname) {
        if (!ObjectCenter::classes().hasClass(classname)) {
            ObjectCenter::classes().registerClass(classname, [] { return std::make_unique<StandIn>(); });
        }
    }
    // A road cell exactly that many road steps from the cell, or 0 when the road does not reach so far.
    static int stepsAway(int from, int steps) {
        const auto road = [](int no) { return no >= 1 && g_gameModel->_pathData[no - 1] == 1; };
        const CellSet inner = g_supFunction->getSearchNo(from, steps, road);
        for (const int no : g_supFunction->getSearchNo(from, steps + 1, road)) {
            if (!inner.contains(no)) return no;
        }
        return 0;
    }
    static Value record(std::initializer_list<std::pair<const char*, Value>> fields) {
        const Value table = Value::newTable();
        for (const auto& [key, value] : fields) table.set(key, value);
        return table;
    }
};

}  // namespace state_test
