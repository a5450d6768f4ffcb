// The behaviour and hit-point listeners on a battle's real hero and enemies: which animation plays for a behaviour,
// the run animation's pace, facing from the running job's path, and the hit-point bar's timing.
#include <gtest/gtest.h>

#include <vector>

#include "app/game/center/novice_guide_center.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/object/actor/actor_battle.h"
#include "app/game/object/roles/test_player.h"
#include "app/ui/wdiget/map_cells.h"
#include "engine/core/touch.h"

namespace actor_test {
namespace {

using Status = StatusSlot;

TEST_F(ActorBattleTest, ABehaviourAlreadyShownPlaysAgainOnlyForTheHerosBreath) {
    enterAndStart(1);
    NorEnemy& shark = spawn(6, 1, 8);
    shark.setStatus(Status::curBehaviourState, "run");
    shark._curAniTime = -1.0;
    shark.setStatus(Status::curBehaviourState, "run");
    EXPECT_EQ(shark._curAniTime, -1.0);
    // The last holder let go: the slot reads its default, which the listener plays.
    shark.setStatus(Status::curBehaviourState, false);
    shark.setStatus(Status::curBehaviourState, false);
    EXPECT_EQ(playing(shark), "breath");
    g_noviceGuideCenter->_playerBehaviourStatus = 0;  // unbound by the first level's lesson
    hero()._curAniTime = -1.0;
    hero().setStatus(Status::curBehaviourState, "breath");
    EXPECT_GT(hero()._curAniTime, 0.0);
    EXPECT_EQ(playing(hero()), "breath_1");
}

TEST_F(ActorBattleTest, TheHerosSubStatesFollowItsBehaviour) {
    enterAndStart(1);
    struct Case {
        const char* behaviour;
        int actState;
        int damageState;
    };
    // From the start: breathing, so both sub-states read 1.
    const Case cases[] = {{"run", 0, 2}, {"hurt_2", 0, 2}, {"breath_2", 0, 1}, {"tiao", 0, 0}, {"breath", 1, 1}};
    for (const Case& c : cases) {
        hero().setStatus(Status::curBehaviourState, c.behaviour);
        EXPECT_EQ(model()._behaviourActState, c.actState) << c.behaviour;
        EXPECT_EQ(model()._damageActState, c.damageState) << c.behaviour;
    }
}

TEST_F(ActorBattleTest, OnALuckLevelTheHeroOnlyLooksAbout) {
    enterAndStart(1);
    model()._lvType = enumValue(LvType::LuckLv);
    for (const char* behaviour : {"run", "tiao", "breath"}) {
        hero()._curAniTime = -1.0;
        hero().setStatus(Status::curBehaviourState, behaviour);
        EXPECT_EQ(playing(hero()), "breath_3") << behaviour;
        EXPECT_GT(hero()._curAniTime, 0.0) << behaviour;
    }
}

TEST_F(ActorBattleTest, TheRunAnimationKeepsPaceWithTheSpeed) {
    enterAndStart(1);
    NorEnemy& crab = spawn(1, 1, 8);
    crab._properties.set("run", 90);
    crab.setStatus(Status::curBehaviourState, "run");
    EXPECT_FLOAT_EQ(skeleton(crab).getTimeScale(), 1.5f);
    EXPECT_NEAR(crab._curAniTime, skeleton(crab).getDuration("run") / 1.5, 1e-6);
    crab.setStatus(Status::curSpeed, 45, true);
    EXPECT_FLOAT_EQ(skeleton(crab).getTimeScale(), 0.75f);
    const double run = hero().getPropValue("run").asNumber();
    hero().setStatus(Status::curBehaviourState, "run");
    hero().setStatus(Status::curSpeed, run / 2, true);
    EXPECT_FLOAT_EQ(skeleton(hero()).getTimeScale(), 0.5f);
    // Other behaviours keep their own pace.
    crab.setStatus(Status::curBehaviourState, "dead_pt");
    crab.setStatus(Status::curSpeed, 30, true);
    EXPECT_FLOAT_EQ(skeleton(crab).getTimeScale(), 1.0f);
}

// A job walking a given path, as the chase and the walk to a point do.
class PathJob : public Control {
public:
    explicit PathJob(std::vector<eng::Vec2> points) : _points(std::move(points)) {}
    const std::vector<eng::Vec2>* path() const override { return &_points; }

private:
    std::vector<eng::Vec2> _points;
};

TEST_F(ActorBattleTest, MovingUpOrDownFacesWhereThePathTurnsNext) {
    enterAndStart(1);
    struct Case {
        std::vector<eng::Vec2> path;
        Direction dir;
        Direction facing;
    };
    const Case cases[] = {
        {{{0, 0}, {0, 0}, {0, -96}, {96, -96}}, Direction::Down, Direction::Right},
        {{{0, 0}, {0, 0}, {-96, 0}}, Direction::Up, Direction::Left},
        {{{0, 0}, {0, 0}, {0, -96}}, Direction::Down, Direction::Left},  // straight down: kept
        {{{0, 0}, {0, 0}, {0, -96}}, Direction::Right, Direction::Right},
    };
    const StateSlotId slot = fsmTables().stateNameToInfo.findSlot("curJob");
    for (const Case& c : cases) {
        hero().setStatus(Status::curToword, enumValue(Direction::Left), true);
        hero()._skin->updateToword(Direction::Left);
        PathJob job(c.path);
        hero()._logicCtrl->_runningStateSet[slot] = &job;
        hero().setStatus(Status::curDir, enumValue(c.dir), true);
        hero()._logicCtrl->_runningStateSet[slot] = nullptr;
        EXPECT_EQ(hero().getStatus(Status::curToword).asNumber(), enumValue(c.facing));
        EXPECT_EQ(skeleton(hero()).getRotationSkewY(), c.facing == Direction::Right ? 180.0f : 0.0f);
    }
}

TEST_F(ActorBattleTest, TheBarShowsForTwoSecondsAfterAHit) {
    enterAndStart(1);
    NorEnemy& octopus = spawn(3, 1, 8);
    HpListener& bar = *octopus._hpListerner;
    const auto shown = [&bar] { return bar._hpProgressorBarBack->isVisible(); };
    octopus.setStatus(Status::curHp, 6, true);
    EXPECT_TRUE(shown());
    EXPECT_NEAR(bar._hpProgressor->getPercentage(), 6.0 / bar._maxHp * 100.0, 1e-4);
    bar.update(1.9f);
    EXPECT_TRUE(shown());
    bar.update(0.2f);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(bar._needUpdate);
    // Down to exactly 1: neither shown nor hidden; anything below 1 hides the bar, a fraction of a point too.
    octopus.setStatus(Status::curHp, 1, true);
    EXPECT_FALSE(shown());
    bar.show();
    EXPECT_TRUE(shown());
    octopus.setStatus(Status::curHp, 0.5, true);
    EXPECT_FALSE(shown());
    EXPECT_NEAR(bar._hpProgressor->getPercentage(), 0.5 / bar._maxHp * 100.0, 1e-4);
    octopus.setStatus(Status::curHp, 0, true);
    EXPECT_FALSE(shown());
    EXPECT_EQ(bar._hpProgressor->getPercentage(), 0.0f);
}

TEST_F(ActorBattleTest, ATapShowsTheHerosBarWithoutRestartingItsCountdown) {
    enterAndStart(1);
    HpListener& bar = *hero()._hpListerner;
    hero().setStatus(Status::curHp, 50, true);
    bar.update(1.5f);
    bar.show();
    bar.update(0.6f);
    EXPECT_FALSE(bar._hpProgressorBarBack->isVisible());
    bar.show();
    EXPECT_TRUE(bar._hpProgressorBarBack->isVisible());
    bar.update(1.9f);
    EXPECT_TRUE(bar._hpProgressorBarBack->isVisible());
    bar.update(0.2f);
    EXPECT_FALSE(bar._hpProgressorBarBack->isVisible());
}

// Also right after the level's own hit points were set without showing the bar: the battle opens paused, so that
// moment can last.
TEST_F(ActorBattleTest, ATapOnTheHerosCellShowsItsBar) {
    enterAndStart(1);
    frames(1);  // the hero learns its cell
    const HpListener& bar = *hero()._hpListerner;
    ASSERT_FALSE(bar._hpProgressorBarBack->isVisible());
    eng::Touch touch(0, map_cells::centreOf(hero()._posNo) + map_cells::origin());
    _world->onTouchBegan(touch);
    _world->onTouchEnded(touch);
    EXPECT_TRUE(bar._hpProgressorBarBack->isVisible());
}

TEST_F(ActorBattleTest, TheBarGoesWithTheActor) {
    enterAndStart(1);
    NorEnemy& crab = spawn(1, 1, 8);
    HpListener& bar = *crab._hpListerner;
    crab.die();
    EXPECT_FALSE(bar._isLive);
    EXPECT_EQ(bar._hpProgressorBarBack->getParent(), nullptr);
    EXPECT_FALSE(crab._behaviourListerner->_isLive);
    // Nothing listens any more.
    crab.setStatus(Status::curHp, 3, true);
    EXPECT_FALSE(bar._hpProgressorBarBack->isVisible());
}

}  // namespace
}  // namespace actor_test
