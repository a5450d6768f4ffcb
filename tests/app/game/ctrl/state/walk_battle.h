// A battle of fixture level 1 with the real actors, and the road questions the walking jobs' tests ask of it.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "app/game/center/object_center.h"
#include "app/game/center/path_finding_center.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/object/actor/actor_battle.h"
#include "app/game/shipped_fsm_tables.h"

namespace walk_test {

using morvix::Value;

class WalkBattleTest : public actor_test::ActorBattleTest {
protected:
    void SetUp() override {
        ActorBattleTest::SetUp();
        enterAndStart(1);
    }
    static bool road(int no) { return g_gameModel->roadAt(no) == 1; }
    static eng::Vec2 centre(int no) { return g_supFunction->getCenterPointByNo(no); }
    static int cellOf(const eng::Vec2& p) { return g_supFunction->getNoByPoint(p); }
    // The cell that many columns and rows away, 0 off the map (a run along a row stops at the row's end).
    static int neighbour(int no, int dx, int dy) {
        const eng::CellGrid& grid = g_supFunction->grid();
        const eng::CellCoord c = grid.coord(no);
        const eng::CellCoord to{c.x + dx, c.y + dy};
        return grid.contains(to) ? grid.number(to) : 0;
    }
    // The first road cell from which `length` road cells run to the right.
    static std::optional<int> roadRun(int length) {
        for (int no = 1; no <= g_gameModel->cellCount(); ++no) {
            int run = 0;
            while (run < length && road(neighbour(no, run, 0))) ++run;
            if (run == length) return no;
        }
        return std::nullopt;
    }

    // The road cell farthest from a point.
    static int farthestRoad(const eng::Vec2& from) {
        int best = 0;
        for (int no = 1; no <= g_gameModel->cellCount(); ++no) {
            if (road(no) && (best == 0 || centre(no).distance(from) > centre(best).distance(from))) best = no;
        }
        return best;
    }
    // Turns the first column of the map into road and gives its cells from one end to the other.
    static std::vector<int> roadColumn() {
        std::vector<int> column;
        for (int no = 1; no <= g_gameModel->cellCount(); ++no) {
            if (g_supFunction->getCoordXByNo(no) == g_supFunction->getCoordXByNo(1)) column.push_back(no);
        }
        std::sort(column.begin(), column.end(),
                  [](int a, int b) { return g_supFunction->getCoordYByNo(a) < g_supFunction->getCoordYByNo(b); });
        for (const int no : column) g_pathFinding->setNodeInfByNo(no, true);
        return column;
    }

    template <class Job>
    static Job* job(const Object& actor) {
        const StateSlotId slot = fsmTables().stateNameToInfo.findSlot("curJob");
        return dynamic_cast<Job*>(actor._logicCtrl->_runningStateSet[slot]);
    }
    static std::string status(const Object& actor, StatusSlot slot) {
        return std::string(actor.getStatus(slot).asString());
    }
    static void post(Object& actor, std::string_view state, std::string_view cls, Value data = {}) {
        actor._logicCtrl->addWaitStatus(createStateData(state, cls, std::move(data)));
    }
    static Value point(const eng::Vec2& p) {
        Value v = Value::newTable();
        v.set("x", p.x);
        v.set("y", p.y);
        return v;
    }
};

}  // namespace walk_test
