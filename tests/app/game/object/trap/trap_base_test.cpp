// Filing of traps in the cell indexes: what a configured trap claims, what an unconfigured one does not, and the
// undo of a build finding a trap by its cell.
#include "app/game/object/trap/trap_base.h"

#include <gtest/gtest.h>

#include "app/game/game_model.h"
#include "engine/scene/node.h"
#include "trap_battle.h"

namespace trap_test {
namespace {

class TrapBaseTest : public TrapBattleTest {
protected:
    // A bare trap of the base class alone, made as the registry makes one.
    std::unique_ptr<TrapBase> bare(const Value& record, int objectId) {
        auto trap = std::make_unique<TrapBase>();
        trap->construct(nullptr, record);
        trap->_objectId = objectId;
        return trap;
    }
    static Value configured(const char* name, int type, int cell) {
        Value record = creation(3, 1, cell);
        record["properties"].set("name", name);
        record["properties"].set("type", type);
        return record;
    }
};

TEST_F(TrapBaseTest, AConfiguredTrapClaimsItsCellInTheIndexesItsLayerAsks) {
    enterAndStart(1);
    const double gridHeight = model()._gridSize.height;
    for (const int type : {1, 2}) {
        auto trap = bare(configured("bushoujia", type, 9), 900 + type);
        EXPECT_EQ(trap->_posNo, 9);
        EXPECT_DOUBLE_EQ(trap->_h, -1.2 * gridHeight);
        EXPECT_EQ(model().getNoData(9, "bushoujia"), trap.get());
        EXPECT_EQ(model().getNoSpaceData(9, 1), type == 1 ? trap.get() : nullptr) << type;
        trap->die();
        EXPECT_FALSE(trap->_isLive);
        EXPECT_FALSE(trap->_node->isVisible());
        EXPECT_EQ(model().getNoData(9, "bushoujia"), nullptr);
        EXPECT_EQ(model().getNoSpaceData(9, 1), nullptr);
    }
    // The cell was used: it keeps an empty layer table, which later ice reads as taken.
    EXPECT_NE(model().getNoSpaceData(9), nullptr);
}

TEST_F(TrapBaseTest, AnUnconfiguredTrapStandsAboveActorsAndIsFiledNowhere) {
    enterAndStart(1);
    Value record = Value::newTable();
    record.set("pos", creation(3, 1, 9)["pos"]);
    auto shell = bare(record, 950);
    EXPECT_FALSE(shell->isConfigured());
    EXPECT_EQ(shell->_posNo, 0);
    EXPECT_DOUBLE_EQ(shell->_h, 0.7 * model()._gridSize.height);
    EXPECT_EQ(model().getNoData(9), nullptr);
    EXPECT_EQ(model().getNoSpaceData(9), nullptr);
    shell->die();
    EXPECT_EQ(model().getNoData(9), nullptr);
}

TEST_F(TrapBaseTest, ADyingTrapLeavesWhatAnotherFiledAtItsCell) {
    enterAndStart(1);
    auto first = bare(configured("gluefloor", 1, 9), 960);
    auto second = bare(configured("gluefloor", 1, 9), 961);
    first->die();
    EXPECT_EQ(model().getNoData(9, "gluefloor"), second.get());
    EXPECT_EQ(model().getNoSpaceData(9, 1), second.get());
}

TEST_F(TrapBaseTest, TheUndoOfABuildKillsTheTrapAndSkipsOneThatDiedAlready) {
    enterAndStart(1);
    auto older = bare(configured("gluefloor", 1, 9), 970);
    auto newer = bare(configured("pinsfloor", 1, 10), 971);
    model().addRevocationBuild(GameModel::BagEntry{1, 1}, 9, older->_objectId);
    model().addRevocationBuild(GameModel::BagEntry{2, 1}, 10, newer->_objectId);
    newer->die();
    model().RevocationBuild();
    EXPECT_FALSE(older->_isLive);
    EXPECT_EQ(model().getNoData(9, "gluefloor"), nullptr);
    EXPECT_TRUE(model()._revocationBuildList.empty());
}

}  // namespace
}  // namespace trap_test
