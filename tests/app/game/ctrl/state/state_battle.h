// A battle of the fixture levels for the actors' states: posts a state packet to an actor and reads back the job
// running in a slot.
#pragma once

#include <memory>
#include <string_view>

#include "app/game/center/path_finding_center.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/ctrl/state/chase_ctrl.h"
#include "app/game/ctrl/support/battle_cells.h"
#include "app/game/game_model.h"
#include "app/game/object/actor/actor_battle.h"
#include "app/game/other/support_function.h"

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
    // Whether the enemy's pursuit runs its job slot again, as it does once any other job is over.
    static bool chasing(const Object& enemy) {
        return dynamic_cast<const ChaseCtrl*>(running(enemy)) != nullptr &&
               status(enemy, StatusSlot::curJob) == "chase";
    }
    // Takes back the chase an enemy posts when it is spawned, before it is decided: for the tests that steer the
    // enemy's heading and discomfort themselves.
    static void withoutChase(Object& enemy) { enemy._logicCtrl->_waitQueue.clear(); }
    // Whole frames of the director for the seconds, at 1/60 s.
    void seconds(double span) { frames(static_cast<int>(span * 60.0 + 0.5)); }
    // Frames until the job ends itself, so the test reads the actor as the job leaves it: the runner ends the job
    // and resumes the chase under it only in the next frame. The job must end within the frames given.
    void untilEnds(const Control& job, int limit = 600) {
        for (int i = 0; i < limit && job._ctrlState != StateType::finish; ++i) frames(1);
        ASSERT_EQ(job._ctrlState, StateType::finish);
    }
    // Files a test's stand-in under a class of the registry, once for the process.
    template <class StandIn>
    static void registerStandIn(std::string_view classname) {
        if (!ObjectCenter::classes().hasClass(classname)) {
            ObjectCenter::classes().registerClass(classname, [] { return std::make_unique<StandIn>(); });
        }
    }
    // Road or sea for the path finder and the path table alike.
    static void setRoad(int no, bool road) { g_pathFinding->setNodeInfByNo(no, road); }
    static void setRoadEverywhere(bool road) {
        for (int no = 1; no <= g_gameModel->cellCount(); ++no) setRoad(no, road);
    }
    // A road cell exactly that many road steps from the cell, or 0 when the road does not reach so far.
    static int stepsAway(int from, int steps) {
        const CellSet inner = g_supFunction->getSearchNo(from, steps, battle_cells::onRoad);
        for (const int no : g_supFunction->getSearchNo(from, steps + 1, battle_cells::onRoad)) {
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
