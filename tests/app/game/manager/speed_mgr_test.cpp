// The speed rule on stand-in actors: the base speed of each behaviour, every slow and boost, the floors, the speed
// card, and the lasting terms that survive every recomputation in any order.
#include "app/game/manager/speed_mgr.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <random>

#include "app/game/center/player_test_support.h"
#include "app/game/config/gem_item_config.h"
#include "app/game/manager/actor_stand_ins.h"
#include "support/scoped_globals.h"

namespace {

using actor_test::record;
using actor_test::TestActor;
using morvix::Value;

// Walks at 100 and runs at 150 unless a case says otherwise.
Value walker(double walk = 100, double run = 150) {
    return record({{"walk", walk}, {"run", run}});
}

struct Effects {
    const char* behaviour = "walk";
    bool runAway = false;
    std::optional<double> glue{};  // the share of the walking speed the glue leaves
    int lasers = 0;
    double laserSlow = 0;
    std::optional<double> speedUp{};
};

void apply(TestActor& actor, const Effects& e) {
    actor.setStatus(StatusSlot::curBehaviourState, e.behaviour, true);
    actor.setStatus(StatusSlot::curJob, e.runAway ? "runAway" : "chase", true);
    actor.setStatus(StatusSlot::inGlueFloor, record({{"isIn", e.glue.has_value()}, {"value", e.glue.value_or(0)}}),
                    true);
    actor.setStatus(StatusSlot::inFrozenLaser, record({{"count", e.lasers}, {"value", e.laserSlow}}), true);
    actor.setStatus(StatusSlot::speedUp, record({{"isIn", e.speedUp.has_value()}, {"value", e.speedUp.value_or(0)}}),
                    true);
}

struct SpeedCase {
    const char* name;
    Value properties;
    Group group;
    Effects effects;
    double speed;
    bool slowed;
};

void PrintTo(const SpeedCase& c, std::ostream* os) {
    *os << c.name;
}

const SpeedCase kSpeedCases[] = {
    {"OneFreezingLaser", walker(), Group::Enemy, {.lasers = 1, .laserSlow = 70}, 40, true},
    // Two lasers slow once, by the one that locked on last.
    {"ASecondLaserLockedOnLater", walker(), Group::Enemy, {.lasers = 2, .laserSlow = 50}, 50, true},
    // 100 - 70 = 30, raised to the run-away floor.
    {"RunningAwayOnGlue", walker(100, 100), Group::Enemy, {.behaviour = "run", .runAway = true, .glue = 0.3}, 80, true},
    {"RunningAwayUnslowed", walker(60, 60), Group::Enemy, {.runAway = true}, 80, false},
    // No "breath" speed: 0, raised to the floor, and nothing slowed it.
    {"Breathing", walker(), Group::Enemy, {.behaviour = "breath"}, 40, false},
    {"SpeedUpOnARunningHero", walker(), Group::Player, {.behaviour = "run", .speedUp = 60}, 210, false},
    {"SpeedUpEnded", walker(), Group::Player, {.behaviour = "run"}, 150, false},
    // The glue takes its share of the walking speed even from a runner.
    {"GlueOnARunner", walker(), Group::Enemy, {.behaviour = "run", .glue = 0.5}, 100, true},
    {"GlueWithoutAWalkTakesTheRun", record({{"run", 120}}), Group::Enemy, {.behaviour = "run", .glue = 0.5}, 60, true},
    {"GlueWithNeitherSlowsNothing", record({{"fly", 90}}), Group::Enemy, {.behaviour = "fly", .glue = 0.5}, 90, false},
    {"SlowsAddUp",
     walker(200, 300),
     Group::Enemy,
     {.glue = 0.8, .lasers = 1, .laserSlow = 30, .speedUp = 10},
     140,
     true},
};

class SpeedCaseTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedCaseTest, Computes) {
    const SpeedCase& c = GetParam();
    TestActor actor{c.group, c.properties};
    apply(actor, c.effects);
    SpeedMgr().onSpeed(actor);
    EXPECT_DOUBLE_EQ(actor.number(StatusSlot::curSpeed), c.speed);
    EXPECT_EQ(actor.getStatus(StatusSlot::inSolwSpeed).truthy(), c.slowed);
}

INSTANTIATE_TEST_SUITE_P(Rule, SpeedCaseTest, ::testing::ValuesIn(kSpeedCases),
                         [](const ::testing::TestParamInfo<SpeedCase>& info) { return info.param.name; });

TEST(SpeedRuleTest, HurtLuredFleeingAndSufferingMoveAtTheRunSpeed) {
    const TestActor actor{Group::Enemy, record({{"walk", 100}, {"run", 150}, {"hurt_1", 20}, {"tao", 5}})};
    const SpeedMgr speed;
    for (const char* behaviour : {"nanshou", "meihuo", "tao", "hurt_2", "run"}) {
        EXPECT_EQ(speed.getBehaviourSpeed(actor, behaviour), 150) << behaviour;
    }
    EXPECT_EQ(speed.getBehaviourSpeed(actor, "hurt_1"), 20);
    EXPECT_EQ(speed.getBehaviourSpeed(actor, "walk"), 100);
    EXPECT_EQ(speed.getBehaviourSpeed(actor, "attack"), 0);
}

/* LASTING TERMS */

// The wind and the speed tower act after the floors, as they always did: a headwind may stop an actor.
TEST(SpeedTermTest, TermsComeAfterTheFloorsAndLeaveTheSlowMarkAlone) {
    TestActor enemy{Group::Enemy, walker()};
    apply(enemy, {.lasers = 1, .laserSlow = 70});
    const SpeedMgr speed;
    speed.setSpeedTerm(enemy, 7, -50);
    EXPECT_DOUBLE_EQ(enemy.number(StatusSlot::curSpeed), -10);
    EXPECT_TRUE(enemy.getStatus(StatusSlot::inSolwSpeed).truthy());
    apply(enemy, {});
    speed.setSpeedTerm(enemy, 7, 30);
    EXPECT_DOUBLE_EQ(enemy.number(StatusSlot::curSpeed), 130);
    EXPECT_FALSE(enemy.getStatus(StatusSlot::inSolwSpeed).truthy());
}

// Recomputations keep every term, and each source takes off only its own.
TEST(SpeedTermTest, ATermStaysFromItsBeginningToItsEnd) {
    TestActor hero{Group::Player, walker()};
    apply(hero, {});
    const SpeedMgr speed;
    speed.setSpeedTerm(hero, 3, 30);  // a speed tower
    EXPECT_DOUBLE_EQ(hero.number(StatusSlot::curSpeed), 130);
    apply(hero, {.behaviour = "run"});
    speed.onSpeed(hero);
    EXPECT_DOUBLE_EQ(hero.number(StatusSlot::curSpeed), 180);
    speed.setSpeedTerm(hero, 9, -20);  // the wind
    speed.setSpeedTerm(hero, 9, -40);  // the wind again, after a fan joined
    apply(hero, {.behaviour = "run", .speedUp = 60});
    speed.onSpeed(hero);
    EXPECT_DOUBLE_EQ(hero.number(StatusSlot::curSpeed), 200);
    speed.removeSpeedTerm(hero, 3);
    EXPECT_DOUBLE_EQ(hero.number(StatusSlot::curSpeed), 170);
    speed.removeSpeedTerm(hero, 3);
    EXPECT_DOUBLE_EQ(hero.number(StatusSlot::curSpeed), 170);
    speed.removeSpeedTerm(hero, 9);
    EXPECT_DOUBLE_EQ(hero.number(StatusSlot::curSpeed), 210);
}

// Glue, lasers, speed-ups, run-aways, behaviour changes and lasting terms begin and end in random order, each with
// the recomputation its controller makes, and now and then one more: the speed always equals what a fresh actor
// with only the effects now in force is given.
TEST(SpeedTermTest, AnyOrderOfEffectsGivesTheSpeedOfTheEffectsInForce) {
    std::mt19937 random(106);
    const SpeedMgr speed;
    const char* const behaviours[] = {"walk", "run", "breath", "tao", "hurt_2"};
    for (int round = 0; round < 200; ++round) {
        TestActor actor{Group::Enemy, walker(100, 140)};
        Effects effects;
        apply(actor, effects);
        std::map<int, double> terms;
        for (int step = 0; step < 40; ++step) {
            bool recompute = true;
            switch (random() % 9) {
                case 0:
                    effects.behaviour = behaviours[random() % 5];
                    break;
                case 1:
                    effects.glue = effects.glue ? std::nullopt : std::optional<double>(0.3);
                    break;
                case 2:
                    ++effects.lasers;
                    effects.laserSlow = random() % 2 == 0 ? 50 : 70;
                    break;
                case 3:
                    effects.lasers = std::max(0, effects.lasers - 1);
                    break;
                case 4:
                    effects.speedUp = effects.speedUp ? std::nullopt : std::optional<double>(60);
                    break;
                case 5:
                    effects.runAway = !effects.runAway;
                    break;
                case 6: {
                    const int source = static_cast<int>(random() % 3) + 1;
                    terms[source] = static_cast<double>(random() % 121) - 60;
                    speed.setSpeedTerm(actor, source, terms[source]);
                    recompute = false;
                    break;
                }
                case 7: {
                    const int source = static_cast<int>(random() % 3) + 1;
                    terms.erase(source);
                    speed.removeSpeedTerm(actor, source);
                    recompute = false;
                    break;
                }
                default:
                    break;
            }
            if (recompute) {
                apply(actor, effects);
                speed.onSpeed(actor);
            }

            TestActor fresh{Group::Enemy, walker(100, 140)};
            apply(fresh, effects);
            for (const auto& [source, amount] : terms) fresh._speedTerms.set(source, amount);
            speed.onSpeed(fresh);
            ASSERT_DOUBLE_EQ(actor.number(StatusSlot::curSpeed), fresh.number(StatusSlot::curSpeed))
                << "round " << round << " step " << step;
            ASSERT_EQ(actor.getStatus(StatusSlot::inSolwSpeed).truthy(),
                      fresh.getStatus(StatusSlot::inSolwSpeed).truthy());
        }
    }
}

/* SPEED CARD */

// The card quickens every actor, enemies included.
class SpeedCardTest : public player_test::PlayerRecordTest {
protected:
    void SetUp() override {
        PlayerRecordTest::SetUp();
        const int card = static_cast<int>(GoodsId::speedCard);
        center->_buffs.insert(card);
        center->_buffValue[card] = 15;
        globals.set(g_playerDataCenter, center.get());
    }
    void TearDown() override {
        globals.restore();
        PlayerRecordTest::TearDown();
    }

    double speedOf(Group group, const Effects& effects) {
        TestActor actor{group, walker()};
        apply(actor, effects);
        SpeedMgr().onSpeed(actor);
        return actor.number(StatusSlot::curSpeed);
    }

    test::ScopedGlobals globals;
};

TEST_F(SpeedCardTest, RaisesEveryActorEnemiesIncluded) {
    EXPECT_DOUBLE_EQ(speedOf(Group::Player, {}), 115);
    EXPECT_DOUBLE_EQ(speedOf(Group::Enemy, {}), 115);
    // The bonus counts before the floor: 100 - 70 + 15.
    EXPECT_DOUBLE_EQ(speedOf(Group::Player, {.lasers = 1, .laserSlow = 70}), 45);
    center->_buffs.clear();
    EXPECT_DOUBLE_EQ(speedOf(Group::Player, {}), 100);
    EXPECT_DOUBLE_EQ(speedOf(Group::Enemy, {}), 100);
}

}  // namespace
