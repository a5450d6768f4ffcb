// A wave of the fixture level that lays a glue tile and then a bear trap on its one road: the glue slows each
// enemy by the speed rule, the bear trap holds the first for its time, and the bomb clears the screen; the battle's
// state line and tallies tell.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "app/game/object/trap/bu_shou_jia.h"
#include "app/game/object/trap/glue_floor.h"
#include "app/global_var.h"
#include "app/launcher/battle_commands.h"
#include "trap_battle.h"

namespace trap_test {
namespace {

// Level 90 of the fixtures: ten cells in a row of road (11 to 20) between the spawn point and the hero, glue on
// cell 14, a bear trap on cell 17, and a wave of three sharks.
constexpr int kLevel = 90, kGlueCell = 14, kBearCell = 17, kWave = 3;
// The battle's kill tally: the digits of its type (1) followed by those of its id (1).
constexpr int kKillTally = 11;

class TrapScenarioTest : public TrapBattleTest {
protected:
    static std::string battleLine() {
        eng::ScriptCommand command{eng::ScriptCommand::Kind::Extra, 0, {}, "battle"};
        std::ostringstream out;
        runBattleScriptCommand(command, out);
        return out.str();
    }
    // The enemies of the pool in the order they came.
    static std::vector<NorEnemy*> enemies() {
        std::vector<NorEnemy*> found;
        for (auto [item, object] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
            found.push_back(static_cast<NorEnemy*>(object.get()));
        }
        return found;
    }
    // Frames until the condition holds, at most the seconds given; true when it came.
    template <class Condition>
    bool until(Condition condition, double limit) {
        for (int i = 0; i < static_cast<int>(limit * 60.0) && !condition(); ++i) play(1.0 / 60.0);
        return condition();
    }
};

TEST_F(TrapScenarioTest, GlueSlowsTheWaveTheBearTrapHoldsTheFirstEnemyAndTheBombClearsTheScreen) {
    // With the stage runner, as the level plays: it opens paused, and the player starts it.
    battle_test::BattleTest::enterAndStart(kLevel);
    _world->eng::Layer::onEnter();
    installHud();
    frames(3);
    ASSERT_TRUE(model()._gameIsPause);
    ctrl().UIResume();
    EXPECT_NE(battleLine().find("enemies=0 towers=0 traps=2 paused=0"), std::string::npos) << battleLine();
    const auto* glue = dynamic_cast<const GlueFloor*>(model().getNoData(kGlueCell, "gluefloor"));
    const auto* bear = dynamic_cast<const BuShouJia*>(model().getNoData(kBearCell, "bushoujia"));
    ASSERT_NE(glue, nullptr);
    ASSERT_NE(bear, nullptr);
    const double holdTime = bear->_time;

    // The first shark onto the glue walks at its running speed less the glue's share of its walk, but never
    // below the slowest speed.
    ASSERT_TRUE(until([] { return !enemies().empty(); }, 10.0));
    NorEnemy& first = *enemies().front();
    const double run = first.getPropValue("run").asNumber();
    const double walk = first.getPropValue("walk").asNumber();
    ASSERT_TRUE(until([&first] { return first.getStatus(StatusSlot::inGlueFloor)["isIn"].truthy(); }, 20.0));
    play(2.0 / 60.0);
    EXPECT_NEAR(first.getStatus(StatusSlot::curSpeed).asNumber(),
                std::max(run - (1.0 - glue->_percentSpend) * walk, static_cast<double>(g_slowLimt)), 1e-6);

    // The bear trap takes the first shark that reaches it, holds it for its time and is spent.
    ASSERT_TRUE(until([&first] { return first.getStatus(StatusSlot::curJob).asString() == "imprison"; }, 20.0));
    EXPECT_NE(battleLine().find("traps=1 "), std::string::npos) << battleLine();
    const double heldFrom = model()._gameTime;
    ASSERT_TRUE(until([&first] { return first.getStatus(StatusSlot::curJob).asString() != "imprison"; }, 10.0));
    EXPECT_NEAR(model()._gameTime - heldFrom, holdTime, 0.1);
    EXPECT_EQ(static_cast<int>(enemies().size()), kWave);

    // The bomb: every shark dies, and the battle runs on to its end.
    g_objectCenter->create(TypeInfo::get("powderkeg"), Value::newTable());
    play(1.5 + 0.9 + 0.1);
    EXPECT_NE(battleLine().find("paused=0"), std::string::npos) << battleLine();
    play(3.0);
    EXPECT_NE(battleLine().find("enemies=0 towers=0 traps=1"), std::string::npos) << battleLine();
    EXPECT_EQ(model()._achieveData[kKillTally], kWave);
}

}  // namespace
}  // namespace trap_test
