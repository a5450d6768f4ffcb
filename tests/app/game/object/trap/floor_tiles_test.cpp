// The floor tiles without a cooldown: the bear trap's one catch, the glue's slow, the pins' damage and mark, and
// the ice's spread and slide.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/game/manager/damage_mgr.h"
#include "app/game/object/trap/bu_shou_jia.h"
#include "app/game/object/trap/glue_floor.h"
#include "app/game/object/trap/pins_floor.h"
#include "app/game/object/trap/smooth_floor.h"
#include "engine/scene/node.h"
#include "trap_battle.h"

namespace trap_test {
namespace {

constexpr int kBearTrap = 3, kGlue = 1, kPins = 2, kIce = 5;

class FloorTilesTest : public TrapBattleTest {};

TEST_F(FloorTilesTest, TheBearTrapCatchesOnlyTheOlderOfTwoEnemiesAndIsSpent) {
    enterOnRoad();
    // Both enemies stand on the same point, so the order in which they came is all that tells them
    // apart.
    NorEnemy& older = sturdy(15);
    NorEnemy& younger = sturdy(15);
    const double full = hp(older);
    auto& trap = lay<BuShouJia>(kBearTrap, 1, 15);
    // The id is kept because the trap is spent within the next frames; alive() looks it up in the
    // registry rather than through the reference.
    const int trapId = trap._objectId;
    frames(2);
    EXPECT_FALSE(alive(trapId));
    EXPECT_DOUBLE_EQ(hp(older), full - 60.0);
    EXPECT_DOUBLE_EQ(hp(younger), full);
    EXPECT_NE(running(older, "curJob"), nullptr);
    EXPECT_EQ(status(older, StatusSlot::curJob), "imprison");
    // A spent trap also gives up its entry in the cell index, so a search by cell and name finds
    // nothing.
    EXPECT_EQ(model().getNoData(15, "bushoujia"), nullptr);
}

// Only an enemy in the air passes: a dying one or one held by another state is bitten all the same, and the trap
// is spent on it.
TEST_F(FloorTilesTest, TheBearTrapSnapsOnTheFirstLiveGroundEnemyWhateverHoldsIt) {
    struct Case {
        std::function<void(NorEnemy&)> setUp;
        bool caught;
    };
    const std::vector<Case> cases = {
        {[](NorEnemy& e) { e._spaceZ.ground = false; }, false},
        {[](NorEnemy& e) { e.setStatus(StatusSlot::curHp, 0.0, true); }, true},
        {[this](NorEnemy& e) {
             // The packet only waits in the queue until a frame lets the enemy act on it. That
             // frame runs before the trap is laid, so the enemy is already held when the trap
             // searches.
             post(e, "devour", "DevourCtrl", record({{"type", 1}}));
             frames(1);
         },
         true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        enterOnRoad();
        NorEnemy& enemy = sturdy(15);
        cases[i].setUp(enemy);
        // Read after setUp, which may itself change the health.
        const double before = hp(enemy);
        const int trapId = lay<BuShouJia>(kBearTrap, 1, 15)._objectId;
        frames(2);
        EXPECT_EQ(alive(trapId), !cases[i].caught) << i;
        // Health stops at zero: the dying enemy starts at 0 and stays there, where 0 - 60 would
        // give -60. An enemy the trap passes over keeps what it had.
        EXPECT_DOUBLE_EQ(hp(enemy), cases[i].caught ? std::max(0.0, before - 60.0) : before) << i;
    }
}

TEST_F(FloorTilesTest, AStungEnemyIsHeldByTheBearTrapOnceTheStingEnds) {
    enterOnRoad();
    NorEnemy& enemy = sturdy(15);
    post(enemy, "inSpike", "InSpikeCtrl", record({{"damage", 1}}));
    // The sting has to be running before the trap is laid; otherwise the two states would compete
    // in the same frame.
    frames(1);
    lay<BuShouJia>(kBearTrap, 1, 15);
    frames(2);
    // The trap does not break into the sting: its hold waits and takes over only when the running
    // job has ended.
    EXPECT_EQ(status(enemy, StatusSlot::curJob), "inSpike");
    seconds(2.0);
    EXPECT_EQ(status(enemy, StatusSlot::curJob), "imprison");
}

TEST_F(FloorTilesTest, GlueSlowsTheGroundEnemiesOnItsCellUntilItIsUndone) {
    enterOnRoad();
    NorEnemy& walker = spawn(1, 2, 15);
    NorEnemy& flier = spawn(1, 2, 15);
    flier._spaceZ.ground = false;
    auto& glue = lay<GlueFloor>(kGlue, 1, 15);
    frames(2);
    EXPECT_TRUE(walker.getStatus(StatusSlot::inGlueFloor)["isIn"].truthy());
    EXPECT_DOUBLE_EQ(walker.getStatus(StatusSlot::inGlueFloor)["value"].asNumber(), 0.5);
    EXPECT_FALSE(flier.getStatus(StatusSlot::inGlueFloor)["isIn"].truthy());
    // The slow is a flag in the enemy's status, separate from the tile, so frames are run after
    // the tile's death before the flag is read again.
    glue.die();
    frames(2);
    EXPECT_FALSE(walker.getStatus(StatusSlot::inGlueFloor)["isIn"].truthy());
}

TEST_F(FloorTilesTest, PinsStrikeOnTheFirstUpdateThenEveryThirdWithTheSummedTime) {
    enterOnRoad();
    NorEnemy& enemy = sturdy(15);
    NorEnemy& struggler = sturdy(15);
    struggler.setStatus(StatusSlot::inStruggle, true, true);
    const double full = hp(enemy);
    auto& pins = lay<PinsFloor>(kPins, 1, 15);
    // Damage per second, not per hit: each strike takes this times the time gathered since the
    // last one.
    const double perSecond = pins._percentAttack;
    const double step = 1.0 / 60.0;
    frames(1);
    EXPECT_NEAR(hp(enemy), full - perSecond * step, 1e-6);
    EXPECT_NE(enemy._node->getChildByTag(DamageMgr::kPinsMarkTag), nullptr);
    // Frames 2 and 3 only gather time. Frame 4 pays for three steps at once, which with the first
    // makes four steps in all.
    frames(2);
    EXPECT_NEAR(hp(enemy), full - perSecond * step, 1e-6);
    frames(1);
    EXPECT_NEAR(hp(enemy), full - perSecond * 4.0 * step, 1e-6);
    EXPECT_DOUBLE_EQ(hp(struggler), full);
    // A struggling enemy is passed over entirely, with neither damage nor mark.
    EXPECT_EQ(struggler._node->getChildByTag(DamageMgr::kPinsMarkTag), nullptr);
}

TEST_F(FloorTilesTest, APinKillCountsAsThePinsOnlyWhileTheMarkIsOn) {
    enterOnRoad();
    NorEnemy& unmarked = spawn(1, 2, 15);
    // So little health that the first strike kills. The mark is not on yet at that moment, so the
    // death packet carries no type.
    unmarked.setStatus(StatusSlot::curHp, 0.01, true);
    lay<PinsFloor>(kPins, 1, 15);
    frames(1);
    ASSERT_TRUE(waiting(unmarked, "death"));
    EXPECT_TRUE(unmarked._logicCtrl->_waitQueue.back().data["type"].isNil());
    NorEnemy& marked = spawn(1, 2, 16);
    // The mark is recognised by its tag alone, so a plain node will do. This enemy stands on cell
    // 16, away from the pins, and its damage is dealt directly below.
    marked._node->addChild(eng::Node::create(), 10, DamageMgr::kPinsMarkTag);
    marked.setStatus(StatusSlot::curHp, 0.01, true);
    g_damageMgr->onDamage(&marked, nullptr, 1.0);
    EXPECT_EQ(marked._logicCtrl->_waitQueue.back().data["type"].asNumber(), enumValue(DamageType::PinsFloor));
}

// The ice's cells by the trap places around it: own cell, then the cells it spread to.
TEST_F(FloorTilesTest, IceSpreadsAlongItsRowElseItsColumnAndNeverWrapsRoundTheEdge) {
    struct Case {
        int cell;
        std::vector<int> places;
        std::vector<int> covered;
    };
    // Neighbours in the row are one cell away, those in the column six. The order of the covered
    // cells counts as well: left before right, up before down.
    const Case cases[] = {
        {15, {14, 16, 9, 21}, {15, 14, 16}},  // both sides free: a row of three
        {15, {9, 21}, {15, 21, 9}},           // neither side: a column of three
        {15, {16, 9, 21}, {15, 16}},          // one side: two, the column is not tried
        {15, {}, {15}},
        {13, {12, 14}, {13, 14}},  // the first column: cell 12 ends the row below
        {18, {19}, {18}},          // the last column: cell 19 begins the row above
        {1, {7}, {1, 7}},          // a corner: nothing below the map
    };
    for (const Case& c : cases) {
        // Each case enters the level again, because a cell once used keeps an empty layer table
        // that ice reads as taken, and the cases share cells.
        enterOnRoad();
        for (const int no : c.places) model()._tabData[static_cast<std::size_t>(no)] = 3;
        auto& ice = lay<SmoothFloor>(kIce, 1, c.cell);
        EXPECT_EQ(ice._nos, c.covered) << c.cell;
        for (const int no : c.covered) {
            // One ice object is filed under every cell it covers, in both the name index and the
            // layer index, and its death has to clear them all.
            EXPECT_EQ(model().getNoData(no, "smoothfloor"), &ice) << no;
            EXPECT_EQ(model().getNoSpaceData(no, 1), &ice) << no;
        }
        ice.die();
        for (const int no : c.covered) {
            EXPECT_EQ(model().getNoData(no, "smoothfloor"), nullptr) << no;
            EXPECT_EQ(model().getNoSpaceData(no, 1), nullptr) << no;
        }
    }
}

TEST_F(FloorTilesTest, IceDoesNotSpreadToACellUsedEarlierAndItsTilesGoWithIt) {
    enterOnRoad();
    for (const int no : {14, 16}) model()._tabData[static_cast<std::size_t>(no)] = 3;
    // The glue is gone again at once, but cell 14 still counts as used, so the ice can spread only
    // to 16.
    lay<GlueFloor>(kGlue, 1, 14).die();
    auto& ice = lay<SmoothFloor>(kIce, 1, 15);
    EXPECT_EQ(ice._nos, (std::vector<int>{15, 16}));
    const std::size_t shown = _world->getChildrenCount();
    ice.die();
    // The ice covers two cells, one of them by spreading, and its death takes one child out of the
    // world.
    EXPECT_EQ(_world->getChildrenCount(), shown - 1);
}

TEST_F(FloorTilesTest, OnlyRunningEnemiesOnTheGroundSlideOnTheIce) {
    enterOnRoad();
    auto& ice = lay<SmoothFloor>(kIce, 1, 15);
    NorEnemy& runner = spawn(1, 2, 15);
    NorEnemy& walker = spawn(1, 2, 15);
    NorEnemy& flier = spawn(1, 2, 15);
    // Each of the other two differs from the runner in one thing: the flier runs but is off the
    // ground, the walker is on the ground but does not run.
    for (NorEnemy* e : {&runner, &flier}) e->setStatus(StatusSlot::curBehaviourState, "run");
    walker.setStatus(StatusSlot::curBehaviourState, "walk");
    flier._spaceZ.ground = false;
    // Updating the ice alone keeps the enemies from changing the states set by hand or taking the
    // packets out of their queues.
    ice.update(1.0f / 60.0f);
    EXPECT_TRUE(waiting(runner, "slide"));
    EXPECT_FALSE(waiting(walker, "slide"));
    EXPECT_FALSE(waiting(flier, "slide"));
}

}  // namespace
}  // namespace trap_test
