// The enemies' pursuit on fixture level 1: the crowd speed rule, the walk toward the hero and its re-plans, the
// discomfort countdown, the off-road repair, and the resumes and ends of a chase.
#include "app/game/ctrl/state/chase_ctrl.h"

#include <gtest/gtest.h>

#include "app/game/center/dec_frame_center.h"
#include "app/game/ctrl/state/walk_battle.h"

namespace walk_test {
namespace {

// Works on chase controllers from the inside: tests set their fields and call their methods
// directly, often without running a whole frame, so that one rule can be seen apart from the rest
// of the battle.
class ChaseTest : public WalkBattleTest {
protected:
    // A shark whose chase has begun, standing at the centre of a road cell.
    NorEnemy& chaser(int cell) {
        NorEnemy& shark = spawn(6, 1, cell);
        // A pass of zero time lets the runner decide and begin the chase without moving the shark
        // off the cell's centre.
        shark._logicCtrl->update(0.0f);
        EXPECT_NE(job<ChaseCtrl>(shark), nullptr);
        return shark;
    }
    // Dereferences without a check, so the actor's running job must be a chase.
    ChaseCtrl& chase(const Object& actor) { return *job<ChaseCtrl>(actor); }
};

TEST_F(ChaseTest, TheBackOfABunchHeadingOneWaySlowsByItsRank) {
    const int cell = *roadRun(1);
    struct Member {
        float dx, dy;
        Direction dir;
        double speed;
        double expected;  // share of its own speed
    };
    struct Case {
        const char* name;
        std::vector<Member> members;
    };
    const Case cases[] = {
        {"alone", {{0, 0, Direction::Right, 60, 1.0}}},
        {"three heading right",
         {{10, 0, Direction::Right, 60, 1.0},
          {0, 0, Direction::Right, 60, 5.0 / 6.0},
          {-10, 0, Direction::Right, 60, 2.0 / 3.0}}},
        {"the faster one behind", {{0, -10, Direction::Up, 90, 1.0}, {0, 10, Direction::Up, 60, 3.0 / 4.0}}},
        {"50 px apart", {{25, 0, Direction::Right, 60, 1.0}, {-25, 0, Direction::Right, 60, 1.0}}},
        {"other headings", {{5, 0, Direction::Right, 60, 1.0}, {-5, 0, Direction::Left, 60, 1.0}}},
    };
    // In the case of three, sharks at 60 are expected to get 60, 50 and 40 from front to back.
    // Sharks exactly 50 px apart, or with different headings, do not slow each other.
    for (const Case& c : cases) {
        std::vector<NorEnemy*> bunch;
        for (const Member& m : c.members) {
            NorEnemy& shark = chaser(cell);
            shark._node->setPosition(centre(cell) + eng::Vec2{m.dx, m.dy});
            shark.setStatus(StatusSlot::curDir, enumValue(m.dir), true);
            shark.setStatus(StatusSlot::curSpeed, m.speed, true);
            bunch.push_back(&shark);
        }
        // Speeds are asked for only once the whole bunch is placed, because each result depends on
        // where the others stand and head.
        for (std::size_t i = 0; i < bunch.size(); ++i) {
            NorEnemy& shark = *bunch[i];
            const double got =
                chase(shark).calSpeed(c.members[i].speed, shark.getPosition(), c.members[i].dir, shark._objectId);
            EXPECT_NEAR(got, c.members[i].speed * c.members[i].expected, 1e-9) << c.name << " member " << i;
        }
        // Out of the way of the next case.
        for (NorEnemy* shark : bunch) shark->die();
    }
}

TEST_F(ChaseTest, AChaserWalksTheRoadIntoTheHerosCell) {
    NorEnemy& shark = spawn(6, 1, farthestRoad(hero().getPosition()));
    // Makes sure that there is a real walk to watch; a shark starting beside the hero would prove
    // little.
    ASSERT_GT(shark.getPosition().distance(hero().getPosition()), 100.0f);
    // The bound is 3600 frames, a minute at 60 frames a second. The loop may also end by running
    // out, so the arrival is checked again afterwards.
    for (int i = 0; i < 60 * 60 && cellOf(shark.getPosition()) != cellOf(hero().getPosition()); ++i) {
        frames(1);
        ASSERT_NE(job<ChaseCtrl>(shark), nullptr) << "frame " << i;
        ASSERT_TRUE(road(cellOf(shark.getPosition()))) << "frame " << i;
        EXPECT_EQ(status(shark, StatusSlot::curJob), "chase");
    }
    EXPECT_EQ(cellOf(shark.getPosition()), cellOf(hero().getPosition()));
    EXPECT_EQ(shark.getStatus(StatusSlot::prevPos)["ischk"].asNumber(), 1.0);
}

TEST_F(ChaseTest, AChaserOnTheHerosCellStaysQuietlyOnTheChaseAndFollowsWhenTheHeroLeaves) {
    const int heroCell = cellOf(hero().getPosition());
    NorEnemy& shark = chaser(heroCell);
    // With shark and hero on one cell there is no way to walk, and thirty such frames must print
    // nothing.
    testing::internal::CaptureStderr();
    frames(30);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(job<ChaseCtrl>(shark), nullptr);
    EXPECT_EQ(cellOf(shark.getPosition()), heroCell);
    const int away = farthestRoad(hero().getPosition());
    hero()._node->setPosition(centre(away));
    frames(60);
    // After a second the shark need not have arrived, only be nearer to the hero's new place than
    // the old cell was.
    EXPECT_LT(shark.getPosition().distance(centre(away)), centre(heroCell).distance(centre(away)));
}

TEST_F(ChaseTest, TheEndOfAPathIsNotTheEndOfTheChase) {
    const int cell = farthestRoad(hero().getPosition());
    NorEnemy& shark = chaser(cell);
    ChaseCtrl& c = chase(shark);
    // Off its slow phase, so only the path's end asks for the next plan.
    while (g_decFrameCenter->objIsUpdate(c._objectId)) g_decFrameCenter->update(0.0f);
    c._needRefreshPath = false;
    // A path of two pixels, short enough for the half-second update below to run off its end.
    c._path = {centre(cell), centre(cell) + eng::Vec2{2.0f, 0.0f}};
    c._moveByPath->setPath(&c._path);
    // The mover has to find the shark's present position on the new path before it can walk it.
    ASSERT_TRUE(c._moveByPath->setPosInfByCurPos());
    c.update(0.5f);
    // Reaching the end only asks for a new plan. The chase keeps running, and the next update
    // makes a plan that leads to the hero.
    EXPECT_TRUE(c._needRefreshPath);
    EXPECT_EQ(c._ctrlState, StateType::running);
    c.update(1.0f / 60.0f);
    EXPECT_EQ(c._path.back(), hero().getPosition());
    EXPECT_FALSE(c._needRefreshPath);
}

TEST_F(ChaseTest, DiscomfortShowsUntilItsCountdownPassesZeroAndCountsOnBelow) {
    NorEnemy& shark = chaser(*roadRun(1));
    shark.setStatus(StatusSlot::inNanShou, 0.25, true);
    ChaseCtrl& c = chase(shark);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        c.update(0.1f);
        seen.push_back(status(shark, StatusSlot::curBehaviourState));
    }
    // The countdown goes 0.25, 0.15, 0.05, -0.05, -0.15. The third update starts at 0.05 and so
    // still shows the discomfort; the fourth starts below zero and shows the run, yet goes on
    // subtracting.
    EXPECT_EQ(seen, (std::vector<std::string>{"nanshou", "nanshou", "nanshou", "run"}));
    EXPECT_NEAR(shark.getStatus(StatusSlot::inNanShou).asNumber(), -0.15, 1e-6);
}

TEST_F(ChaseTest, AnEnemyJustOffTheRoadIsNudgedBackAndOneFartherStandsInBreath) {
    // A road cell whose right neighbour is off the road.
    int edge = 0;
    // Cell numbers start at 1, so 0 can stand for none found. The left neighbour must be road too,
    // which leaves the shark a way to go from the edge.
    for (int no = 1; no <= model().cellCount() && edge == 0; ++no) {
        if (road(no) && !road(neighbour(no, 1, 0)) && road(neighbour(no, -1, 0))) edge = no;
    }
    ASSERT_NE(edge, 0);
    const float half = model()._gridSize.width / 2.0f;
    NorEnemy& shark = chaser(edge);
    // Two pixels past the cell's border is near enough to be put back on the road; ten pixels,
    // tried below, is not.
    shark._node->setPosition(centre(edge) + eng::Vec2{half + 2.0f, 0.0f});
    EXPECT_TRUE(chase(shark).fixErrorPos());
    EXPECT_TRUE(road(cellOf(shark.getPosition())));
    shark._node->setPosition(centre(edge) + eng::Vec2{half + 10.0f, 0.0f});
    const eng::Vec2 off = shark.getPosition();
    chase(shark).update(1.0f / 60.0f);
    // Too far off to be repaired, the shark must stand exactly where it is instead of walking over
    // ground that is not road.
    EXPECT_EQ(shark.getPosition(), off);
    EXPECT_EQ(status(shark, StatusSlot::curBehaviourState), "breath");
    // Back on the road it runs and plans again.
    shark._node->setPosition(centre(edge));
    chase(shark)._needRefreshPath = false;
    chase(shark).update(1.0f / 60.0f);
    EXPECT_EQ(status(shark, StatusSlot::curBehaviourState), "run");
    EXPECT_FALSE(chase(shark)._path.empty());
}

TEST_F(ChaseTest, AChasePausedBeforeItBeganMovesOnceResumed) {
    NorEnemy& shark = spawn(6, 1, *roadRun(1));
    // Two jobs decided in one pass: the chase is stacked before its begin.
    post(shark, "imprison", "ImprisonCtrl", [] {
        Value v = Value::newTable();
        v.set("time", 1);
        return v;
    }());
    shark._logicCtrl->update(0.0f);
    // Without the imprisonment the chase comes straight back and is resumed; with it the chase waits stacked.
    const StateSlotId slot = fsmTables().stateNameToInfo.findSlot("curJob");
    auto& stacked = shark._logicCtrl->_stateSlotsStack[slot];
    auto* waiting = stacked.empty() ? job<ChaseCtrl>(shark) : dynamic_cast<ChaseCtrl*>(stacked.back());
    ASSERT_NE(waiting, nullptr);
    // Resumed by hand when still stacked, so both branches reach the update below with a running
    // chase.
    if (!stacked.empty()) waiting->resume();
    ASSERT_EQ(waiting->_ctrlState, StateType::running);
    const eng::Vec2 at = shark.getPosition();
    // This chase never had its begin, so the resume alone must have prepared all that the walk
    // needs.
    waiting->update(0.1f);
    EXPECT_NE(shark.getPosition(), at);
}

TEST_F(ChaseTest, AChaseThatEndsBeforeItsEnemyGivesItsSlowPhaseBack) {
    NorEnemy& shark = chaser(*roadRun(1));
    ChaseCtrl& c = chase(shark);
    const int id = c._objectId;
    const std::string jobBefore = "guard";
    int due = 0;
    for (int i = 0; i < DecFrameCenter::SLOW_PFRAME; ++i) {
        g_decFrameCenter->update(0.0f);
        due += g_decFrameCenter->objIsUpdate(id) ? 1 : 0;
    }
    // A registered chase is due exactly once in a full cycle of SLOW_PFRAME frames.
    EXPECT_EQ(due, 1);
    // Called directly, so the enemy lives on and only the chase gives things back: the job status
    // returns to guard and the slow phase is released.
    c.finish();
    EXPECT_EQ(status(shark, StatusSlot::curJob), jobBefore);
    for (int i = 0; i < DecFrameCenter::SLOW_PFRAME; ++i) {
        g_decFrameCenter->update(0.0f);
        // An id without a slow phase is due on every frame. Were the phase kept, all but one frame
        // of this cycle would fail.
        EXPECT_TRUE(g_decFrameCenter->objIsUpdate(id));
    }
}

TEST_F(ChaseTest, ARefreshSwitchesOnlyToAnotherLiveTarget) {
    NorEnemy& shark = chaser(*roadRun(1));
    ChaseCtrl& c = chase(shark);
    c._needRefreshPath = false;
    Value same = Value::newTable();
    same.set("target", hero()._objectId);
    c.refresh(same);
    // Naming the present target again must not cost a new plan.
    EXPECT_FALSE(c._needRefreshPath);
    EXPECT_EQ(c._target, &hero());
    // A packet without a target leaves the chase on the hero.
    c.refresh(Value::newTable());
    EXPECT_EQ(c._target, &hero());
}

}  // namespace
}  // namespace walk_test
