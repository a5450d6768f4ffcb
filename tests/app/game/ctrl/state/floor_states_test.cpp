// What the floor does to an actor: glue slows it while it stands on glue, spikes sting it, ice lets it slide on.
#include "app/game/ctrl/state/floor_states.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/game/ctrl/state/death_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/manager/damage_mgr.h"
#include "app/game/other/support_function.h"
#include "state_battle.h"

namespace state_test {
namespace {

// Each test puts a crab on an all-road map, posts one floor state to it and follows that state
// from its first frame until the crab returns to its chase. Along the way it checks what the state
// changes (speed, behaviour, position or the struggle flag) and whether that is undone at the end.
// The expected values are worked out from the crab's own properties and the grid width, not
// written as fixed results.
class FloorTest : public StateBattleTest {
protected:
    // A crab running on a map made all road.
    NorEnemy& runner(int cell = 8) {
        // Entering the level anew on every call gives each pass of a loop its own untouched map.
        enterAndStart(1);
        setRoadEverywhere(true);
        NorEnemy& crab = spawn(1, 2, cell);
        crab.setStatus(StatusSlot::curBehaviourState, "run");
        return crab;
    }
    static double speed(const Object& actor) { return actor.getStatus(StatusSlot::curSpeed).asNumber(); }
};

TEST_F(FloorTest, GlueSlowsByTheShareOfTheWalkLostUntilTheActorLeavesTheGlue) {
    NorEnemy& crab = runner();
    const double before = speed(crab);
    // The glue has to be on record in the crab's cell, since the slowdown lasts only while the
    // crab stands in a cell that has some.
    model().insertNoData(8, "gluefloor", &crab);
    post(crab, "inGlueFloor", "InGlueFloorCtrl", record({{"percentSpend", 0.3}}));
    frames(1);
    const double walk = crab.getPropValue("walk").asNumber();
    // At 0.3 the crab loses the other 0.7 of its walk speed, but never drops below 40. With walk
    // and current speed both at 100, 100 - 70 = 30 would be raised to 40.
    EXPECT_NEAR(speed(crab), std::max(before - 0.7 * walk, 40.0), 1e-9);
    EXPECT_NE(running(crab, "inGlueFloor"), nullptr);
    // Cell 9 holds no glue, so moving there ends the state and must give back exactly the earlier
    // speed.
    crab._node->setPosition(g_supFunction->getCenterPointByNo(9));
    frames(2);
    EXPECT_EQ(running(crab, "inGlueFloor"), nullptr);
    EXPECT_DOUBLE_EQ(speed(crab), before);
    EXPECT_FALSE(crab.getStatus(StatusSlot::inGlueFloor)["isIn"].truthy());
}

TEST_F(FloorTest, ASpikeShowsDeathWhenItsDamageWillKillAndPainOtherwise) {
    // The two sides of the limit for a damage of 50: at 50 hp the crab will die, at 51 it
    // survives.
    for (const double hp : {50.0, 51.0}) {
        NorEnemy& crab = runner();
        crab.setStatus(StatusSlot::curHp, hp, true);
        post(crab, "inSpike", "InSpikeCtrl", record({{"damage", 50}}));
        frames(1);
        auto* sting = running<InSpikeCtrl>(crab);
        ASSERT_NE(sting, nullptr);
        EXPECT_EQ(sting->_willDead, hp <= 50.0);
        EXPECT_EQ(status(crab, StatusSlot::curBehaviourState), hp <= 50.0 ? "dead_dc" : "tong");
        EXPECT_EQ(status(crab, StatusSlot::curJob), "inSpike");
        EXPECT_TRUE(crab.getStatus(StatusSlot::inStruggle).truthy());
        if (hp <= 50.0) {
            // The trap's sting lands 0.2 s in: the death takes over and keeps the sting's death animation.
            seconds(0.2);
            g_damageMgr->onDamage(&crab, nullptr, 50, DamageType::SpikeWeed);
            frames(1);
            EXPECT_NE(dynamic_cast<DeathCtrl*>(running(crab)), nullptr);
            // A SpikeWeed death sets no behaviour of its own, which is why the sting must already
            // have chosen the dying look.
            EXPECT_EQ(status(crab, StatusSlot::curBehaviourState), "dead_dc");
            continue;
        }
        seconds(sting->_duration + 0.05);
        EXPECT_TRUE(chasing(crab));
        EXPECT_FALSE(crab.getStatus(StatusSlot::inStruggle).truthy());
        EXPECT_EQ(status(crab, StatusSlot::curBehaviourState), "run");
    }
}

TEST_F(FloorTest, ASlidePastTheIceGoesOnForTwoGridWidths) {
    NorEnemy& crab = runner();
    const eng::Vec2 start = crab.getPosition();
    const float width = g_supFunction->gridSize().width;
    post(crab, "slide", "SlideCtrl", record({{"slideSpeed", 120}, {"slideDir", enumValue(Direction::Right)}}));
    frames(1);
    auto* slide = running<SlideCtrl>(crab);
    ASSERT_NE(slide, nullptr);
    // Distance over speed: a grid width of 60, for example, would give 120 / 120 = 1 s.
    EXPECT_DOUBLE_EQ(slide->_slideTime, 2.0 * width / 120.0);
    seconds(slide->_slideTime - 0.05);
    EXPECT_EQ(slide->_ctrlState, StateType::running);
    untilEnds(*slide, 6);
    // At 120 units a second one sixtieth of a second covers 2 units, so the tolerance allows for
    // about one frame of overrun.
    EXPECT_NEAR(crab.getPosition().x - start.x, 2.0f * width, 2.5f);
    EXPECT_FLOAT_EQ(crab.getPosition().y, start.y);
    EXPECT_EQ(crab.getStatus(StatusSlot::curDir).asNumber(), enumValue(Direction::Right));
    // The finished slide gives way to the chase only on the following frame.
    frames(1);
    EXPECT_TRUE(chasing(crab));
}

TEST_F(FloorTest, ASlideEndsAtTheRoadsEdgeAndAtOnceWithoutSpeed) {
    struct Case {
        double speed;
        bool roadAhead;
    };
    // Two reasons to stop before moving: no road ahead, or a speed of 0, for which two widths over
    // the speed has no finite time.
    for (const Case c : {Case{120, false}, Case{0, true}}) {
        NorEnemy& crab = runner();
        if (!c.roadAhead) setRoadEverywhere(false);
        const eng::Vec2 start = crab.getPosition();
        post(crab, "slide", "SlideCtrl", record({{"slideSpeed", c.speed}, {"slideDir", enumValue(Direction::Up)}}));
        frames(1);
        auto* slide = running<SlideCtrl>(crab);
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(slide->_ctrlState, StateType::finish) << "speed " << c.speed;
        // Exact equality on purpose: not even a single step may be taken.
        EXPECT_EQ(crab.getPosition(), start) << "speed " << c.speed;
        frames(1);
        EXPECT_NE(running(crab), slide) << "speed " << c.speed;
    }
}

}  // namespace
}  // namespace state_test
