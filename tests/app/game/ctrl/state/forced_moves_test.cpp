// The forced moves: push, leap and throw, each with its test of where the actor comes down.
#include "app/game/ctrl/state/forced_moves.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/game/ctrl/support/pulling_hook.h"
#include "engine/core/director.h"
#include "state_battle.h"

namespace state_test {
namespace {

// Checks the curve helper first, then posts each forced move to an enemy on an all-road map and
// looks at where it comes down and what becomes of it there. Cells are taken off the road to put
// water under a landing. A move begins with a logic frame; jumps, pushes and pulls then travel
// through actions on the actor's node and need play(), while the throw is followed with logic
// frames alone. The pull tests build on the same fixture and add a hook that decides when the
// flight starts.
TEST(LagrangeFormula, PassesThroughItsThreePointsAndIsFlatWhenXRepeats) {
    const eng::Vec2 p0{10, 20};
    const eng::Vec2 p1{60, 300};
    const eng::Vec2 p2{140, -40};
    const Quadratic curve = LagrangeFormula(p0, p1, p2);
    for (const eng::Vec2& p : {p0, p1, p2}) EXPECT_NEAR(curve(p.x), p.y, 1e-6) << p.x;
    for (const Quadratic flat : {LagrangeFormula(p0, p0, p2), LagrangeFormula(p0, p1, p0)}) {
        EXPECT_EQ(flat.k1, 0.0);
        EXPECT_EQ(flat.k2, 0.0);
        EXPECT_EQ(flat.k3, 0.0);
    }
}

class MoveTest : public StateBattleTest {
protected:
    void SetUp() override {
        StateBattleTest::SetUp();
        enterAndStart(1);
        setRoadEverywhere(true);
        _width = model()._gridSize.width;
    }
    // The world is not on a stage here: the moves on the actor's node run as they would there.
    static void play(const Object& actor, float seconds) {
        // Actions on a node that is off the stage are paused, so without this runActions() would
        // leave the actor where it is.
        eng::Director::getInstance().getActionManager().resumeTarget(actor._node.get());
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) runActions(1.0f / 60.0f);
    }
    float _width = 0.0f;
};

TEST_F(MoveTest, AJumpRisesAndLastsByItsLength) {
    struct Case {
        double widths;
        bool ill;
        double height;
        double duration;
    };
    // The rows fit 100 + 6.25 n² for the height and 0.6 + 0.025 n² for the time over n widths,
    // levelling off at 200 and 1.0. Half a width gives 101.5625, which the ill flag cuts to 0.4 of
    // that, 40.625.
    for (const Case c : {Case{2, false, 125, 0.7}, Case{5, false, 200, 1.0}, Case{0.5, true, 40.625, 0.60625}}) {
        const double d = c.widths * _width;
        // Both functions take the squared length, not the length.
        EXPECT_DOUBLE_EQ(JumpCtrl::height(d * d, c.ill), c.height) << c.widths;
        EXPECT_DOUBLE_EQ(JumpCtrl::duration(d * d), c.duration) << c.widths;
    }
}

TEST_F(MoveTest, AJumpOffTheRoadEndsInTheSeaOnlyWhenMeantTo) {
    for (const bool inSea : {true, false}) {
        SetUp();
        NorEnemy& crab = spawn(1, 2, 8);
        const eng::Vec2 to = g_supFunction->getCenterPointByNo(9);
        setRoad(9, false);
        post(crab, "jump", "JumpCtrl", record({{"target", record({{"x", to.x}, {"y", to.y}})}, {"jumpInSea", inSea}}));
        frames(1);
        EXPECT_FALSE(crab._spaceZ.ground);
        EXPECT_EQ(status(crab, StatusSlot::curJob), "jump");
        // In the second case the enemy is removed, so it is checked by id and its reference is
        // read only when it went into the sea.
        const int crabId = crab._objectId;
        // Longer than the longest jump, which takes one second.
        play(crab, 1.2f);
        frames(2);
        // The sea's death plays out; any other leap off the road removes the enemy at once.
        EXPECT_EQ(enemyLives(crabId), inSea);
        if (inSea) {
            EXPECT_EQ(crab.getPosition(), to);
            EXPECT_EQ(crab.getStatus(StatusSlot::curHp).asNumber(), 0.0);
        }
    }
}

TEST_F(MoveTest, AThrowStraightDownTheScreenLandsBesideTheTarget) {
    NorEnemy& crab = spawn(1, 2, 8);
    const int x = g_supFunction->getCoordXByNo(8);
    // Same column, two rows on: start and target share their x, the case in which a curve through
    // both would come out flat.
    const int below = g_supFunction->getNoByCoord(x, g_supFunction->getCoordYByNo(8) + 2);
    const eng::Vec2 centre = g_supFunction->getCenterPointByNo(below);
    post(crab, "catapult", "ThrowCtrl", record({{"tNo", below}}));
    frames(1);
    EXPECT_FALSE(crab._spaceZ.ground);
    untilEnds(*running(crab), 150);
    // The landing is set 20 to the left of the centre, which keeps the two x values apart.
    EXPECT_NEAR(crab.getPosition().x, centre.x - 20.0f, 2.0f);
    EXPECT_NEAR(crab.getPosition().y, centre.y, 2.0f);
    frames(1);
    EXPECT_TRUE(crab._spaceZ.ground);
    EXPECT_TRUE(chasing(crab));
}

TEST_F(MoveTest, APushGoesAGridWidthAndTheSharkAQuarter) {
    struct Case {
        int id;
        float share;
    };
    // Enemy 6 is the one that moves only a quarter of the width.
    for (const Case c : {Case{1, 1.0f}, Case{6, 0.25f}}) {
        SetUp();
        NorEnemy& enemy = spawn(c.id, 2, 8);
        const eng::Vec2 start = enemy.getPosition();
        post(enemy, "push", "PushCtrl", record({{"dir", enumValue(Direction::Right)}}));
        frames(1);
        play(enemy, 0.3f);
        EXPECT_NEAR(enemy.getPosition().x - start.x, c.share * _width, 1e-3) << c.id;
        frames(1);
        EXPECT_TRUE(chasing(enemy)) << c.id;
        EXPECT_FALSE(enemy.getStatus(StatusSlot::inStruggle).truthy());
    }
}

TEST_F(MoveTest, APushIntoTheWaterDrownsTheEnemyJustBeforeItsFrightEnds) {
    NorEnemy& crab = spawn(1, 2, 8);
    setRoad(9, false);
    post(crab, "push", "PushCtrl", record({{"dir", enumValue(Direction::Right)}}));
    frames(1);
    play(crab, 0.27f);
    EXPECT_EQ(status(crab, StatusSlot::curBehaviourState), "jingkong_da");
    const double fright = crab._curAniTime;
    // The drowning is due 0.1 s before the fright ends. This stops 0.05 s short of that moment,
    // and the last 0.1 s carries the crab past it.
    play(crab, static_cast<float>(fright - 0.1) - 0.05f);
    EXPECT_GT(crab.getStatus(StatusSlot::curHp).asNumber(), 0.0);
    play(crab, 0.1f);
    EXPECT_EQ(crab.getStatus(StatusSlot::curHp).asNumber(), 0.0);
}

TEST_F(MoveTest, APushPastARowsEndFallsIntoTheSeaThoughTheNextRowBeginsWithRoad) {
    // With cells numbered from 1 this is the last of its row. The whole map is road, so rowEnd + 1
    // is road too, though it lies at the start of the next row.
    const int rowEnd = 2 * model()._gridNum.width;
    NorEnemy& crab = spawn(1, 2, rowEnd);
    post(crab, "push", "PushCtrl", record({{"dir", enumValue(Direction::Right)}}));
    frames(1);
    play(crab, 0.27f);
    EXPECT_EQ(status(crab, StatusSlot::curBehaviourState), "jingkong_da");
    // Beyond the edge it is filed in no cell, neither its last one nor the next row's first.
    frames(1);
    for (const int no : {rowEnd, rowEnd + 1}) EXPECT_EQ(model().queryEnemyByNo(no).count(crab._objectId), 0u) << no;
}

}  // namespace
}  // namespace state_test

namespace state_test {
namespace {

// The hook tower's hook skill: keeps the pull that began, to start it when the hook arrives.
class StandInHook : public Base, public PullingHook {
public:
    void pullBegun(PullCtrl& pull) override { begun = &pull; }
    // Borrowed, and null until a pull has been accepted; it must not be used once that pull is
    // over.
    PullCtrl* begun = nullptr;
};

class PullTest : public MoveTest {
protected:
    void SetUp() override {
        // Registered before the battle is set up, and needed by the unchecked cast below, which
        // relies on the name creating this very class.
        registerStandIn<StandInHook>("PullAttack");
        MoveTest::SetUp();
        _crab = &spawn(1, 2, 8);
        _hook = static_cast<StandInHook*>(g_objectCenter->create(TypeInfo::get("PullAttack")));
        // The id stays usable after the hook is destroyed, so a later pull can still name it.
        _hookId = _hook->_objectId;
        _drop = g_supFunction->getCenterPointByNo(9);
    }
    void pull() {
        post(*_crab, "pull", "PullCtrl",
             record({{"lobj", _hookId}, {"dropPoint", record({{"x", _drop.x}, {"y", _drop.y}})}}));
        frames(1);
    }
    NorEnemy* _crab = nullptr;
    StandInHook* _hook = nullptr;
    int _hookId = 0;
    eng::Vec2 _drop;
};

TEST_F(PullTest, TheEnemyWaitsHeldForTheHookThenFliesToTheDropPoint) {
    pull();
    ASSERT_NE(_hook->begun, nullptr);
    const eng::Vec2 start = _crab->getPosition();
    // Time alone must not move the enemy; it stays held until the hook reports its arrival.
    seconds(0.5);
    EXPECT_EQ(_crab->getPosition(), start);
    EXPECT_TRUE(_crab->getStatus(StatusSlot::inStruggle).truthy());
    // Called directly, so the job and the lift off the ground are checked without another frame.
    _hook->begun->startAct();
    EXPECT_EQ(status(*_crab, StatusSlot::curJob), "pull");
    EXPECT_FALSE(_crab->_spaceZ.ground);
    play(*_crab, 0.3f);
    EXPECT_EQ(_crab->getPosition(), _drop);
    frames(1);
    EXPECT_TRUE(chasing(*_crab));
    EXPECT_TRUE(_crab->_spaceZ.ground);
    EXPECT_FALSE(_crab->getStatus(StatusSlot::inStruggle).truthy());
}

TEST_F(PullTest, AHookGoneBeforeItArrivesLetsTheEnemyGoAndAMissingOneIsRefused) {
    pull();
    // Marks the hook as gone while the enemy is still held; the frames that follow must release
    // it.
    _hook->_isLive = false;
    frames(2);
    EXPECT_FALSE(_crab->getStatus(StatusSlot::inStruggle).truthy());
    ASSERT_TRUE(chasing(*_crab));
    // The registry has destroyed the hook: a pull naming it is refused and the chase goes on.
    const Control* chase = running(*_crab);
    pull();
    // The same pointer shows that the chase was never interrupted, not merely that a new one
    // began.
    EXPECT_EQ(running(*_crab), chase);
    EXPECT_TRUE(chasing(*_crab));
}

}  // namespace
}  // namespace state_test
