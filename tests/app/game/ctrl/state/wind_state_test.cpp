// The fans' wind on an enemy, against a stand-in of the fan's wind skill.
#include "app/game/ctrl/state/wind_state.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/game/ctrl/support/wind_source.h"
#include "app/game/manager/speed_mgr.h"
#include "state_battle.h"

namespace state_test {
namespace {

// A fan's wind skill: its strip holds the actor while inStrip is set.
class StandInFan : public Base, public WindSource {
public:
    bool chkAttRange(const eng::Vec2&) const override { return inStrip; }
    void removeTriggerObj(Object&) override { ++*released; }

    bool inStrip = true;
    // Outlives the fan, which the registry destroys once it is gone.
    std::shared_ptr<int> released = std::make_shared<int>(0);
};

class WindTest : public StateBattleTest {
protected:
    void SetUp() override {
        registerStandIn<StandInFan>("TuiJinAttack");
        StateBattleTest::SetUp();
        enterAndStart(1);
    }
    StandInFan& fan(Direction dir, double strength) {
        auto& made = static_cast<StandInFan&>(*g_objectCenter->create(TypeInfo::get("TuiJinAttack")));
        made._dir = dir;
        made._speed = strength;
        return made;
    }
    static void blow(Object& enemy, const StandInFan& by) {
        post(enemy, "tuiJin", "TuiJinCtrl", record({{"speed", by._speed}, {"tobj", by._objectId}}));
    }
    static double speed(const Object& actor) { return actor.getStatus(StatusSlot::curSpeed).asNumber(); }
    static void head(Object& enemy, Direction dir) { enemy.setStatus(StatusSlot::curDir, enumValue(dir), true); }
    // The chase would turn the crab and change its look: the tests head it themselves.
    NorEnemy& stillCrab() {
        NorEnemy& crab = spawn(1, 2, 8);
        withoutChase(crab);
        return crab;
    }
    // A crab running right, and its speed without wind.
    NorEnemy& runnerHeadingRight(double& base) {
        NorEnemy& crab = stillCrab();
        crab.setStatus(StatusSlot::curBehaviourState, "run");
        base = speed(crab);
        head(crab, Direction::Right);
        return crab;
    }
};

TEST_F(WindTest, FansAddUpByHowTheyBlowAgainstTheEnemysWay) {
    double base = 0.0;
    NorEnemy& crab = runnerHeadingRight(base);
    StandInFan& strong = fan(Direction::Left, 50);
    StandInFan& weak = fan(Direction::Left, 30);
    blow(crab, weak);
    blow(crab, strong);
    frames(1);
    EXPECT_DOUBLE_EQ(speed(crab), base - 80);
    EXPECT_EQ(crab.getStatus(StatusSlot::tuiJin)["count"].asNumber(), 2);
    // The speed rule recomputing the speed keeps the wind.
    g_speedMgr->onSpeed(crab);
    EXPECT_DOUBLE_EQ(speed(crab), base - 80);
    head(crab, Direction::Up);
    frames(1);
    EXPECT_DOUBLE_EQ(speed(crab), base);
    head(crab, Direction::Right);
    blow(crab, fan(Direction::Right, 20));
    frames(2);
    EXPECT_DOUBLE_EQ(speed(crab), base - 60);
    // A headwind stronger than the enemy's speed drives it backward.
    blow(crab, fan(Direction::Left, base));
    frames(1);
    EXPECT_LT(speed(crab), 0.0);
}

TEST_F(WindTest, TheWindEndsWhenTheLastFanLetsGoAndTheSpeedIsTheRulesAgain) {
    double base = 0.0;
    NorEnemy& crab = runnerHeadingRight(base);
    StandInFan& first = fan(Direction::Right, 30);
    StandInFan& second = fan(Direction::Left, 70);
    blow(crab, first);
    blow(crab, second);
    frames(1);
    first.inStrip = false;
    frames(1);
    EXPECT_EQ(*first.released, 1);
    EXPECT_DOUBLE_EQ(speed(crab), base - 70);
    const std::shared_ptr<int> secondReleased = second.released;
    second._isLive = false;
    frames(2);
    EXPECT_EQ(running(crab, "tuiJin"), nullptr);
    EXPECT_DOUBLE_EQ(speed(crab), base);
    EXPECT_EQ(*secondReleased, 0);  // gone, so nothing to tell
}

TEST_F(WindTest, AnAirborneEnemyLeavesTheWindAndTheFansMayCatchItAgain) {
    NorEnemy& crab = stillCrab();
    head(crab, Direction::Right);
    StandInFan& blower = fan(Direction::Left, 30);
    blow(crab, blower);
    frames(1);
    crab._spaceZ.ground = false;
    frames(2);
    EXPECT_EQ(running(crab, "tuiJin"), nullptr);
    EXPECT_EQ(*blower.released, 1);
}

}  // namespace
}  // namespace state_test
