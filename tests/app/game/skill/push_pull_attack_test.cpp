// The punch and the hook: when they strike, whom they take, where the hook drops its catch, and a hook whose tower
// goes while it pulls.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/game/ctrl/state/forced_moves.h"
#include "app/game/object/skin/pull_ta_skin.h"
#include "app/game/object/skin/skin_base.h"
#include "app/game/object/tower/pull_ta.h"
#include "app/game/object/tower/push_ta.h"
#include "app/game/skill/pull_attack.h"
#include "app/game/skill/push_attack.h"
#include "app/game/skill/tower_kinds_battle.h"

namespace skill_test {
namespace {

constexpr int kOctopus = 3;
constexpr int kShark = 6;

using PunchTest = TowerKindsTest;

// Being switched off shows only in the missing strike: the skill already reads onAttack while it
// idles.
TEST_F(PunchTest, ABuiltPunchIdlesUntilSwitchedOnThenKnocksTheEnemyInFront) {
    auto& tower = static_cast<PushTa&>(build(kPush, 1, 14));
    const PushAttack& skill = skillOf<PushAttack>(tower);
    EXPECT_EQ(tower.getDir(), Direction::Left);
    // _tNo is the cell in front of the tower and _toNo the one behind that. Both follow the
    // facing: from cell 14, left gives 13, and right gives 15 and 16.
    EXPECT_EQ(skill._tNo, 13);
    NorEnemy& enemy = standing(kOctopus, centre(15));
    play(30);
    EXPECT_EQ(skill._skillState, SkillState::onAttack);
    EXPECT_EQ(job<PushCtrl>(enemy), nullptr);
    // Turning must recompute the front cells, since the enemy in cell 15 stood behind the tower
    // while it faced left.
    tower.setDir(Direction::Right);
    tower.setWork(true);
    EXPECT_FLOAT_EQ(tower._skin->_body->getRotation(), -90.0f);
    EXPECT_EQ(skill._tNo, 15);
    EXPECT_EQ(skill._toNo, 16);
    play(12);
    EXPECT_EQ(skill._skillState, SkillState::onCD);
    EXPECT_NE(job<PushCtrl>(enemy), nullptr);
}

TEST_F(PunchTest, AnEnemyWithin29PointsOfTheFrontCentreSetsItOffAndEveryoneInTheCellIsPushed) {
    auto& tower = static_cast<PushTa&>(place(kPush, 1, 14, enumValue(Direction::Right)));
    auto& skill = skillOf<PushAttack>(tower);
    NorEnemy& enemy = standing(kOctopus, centre(15));
    struct Case {
        eng::Vec2 offset;
        bool strikes;
    };
    // The trigger is a box, not a circle. (29, 29) is about 41 points from the centre and still
    // strikes, while (30, 0) is nearer but over the limit on one axis.
    for (const Case c : {Case{{29, 29}, true}, Case{{-29, 29}, true}, Case{{30, 0}, false}, Case{{0, -30}, false}}) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y);
        enemy._node->setPosition(centre(15) + c.offset);
        // A strike moves the skill to onCD, so each case has to start again from onAttack.
        skill._skillState = SkillState::onAttack;
        skill.strikeWhenEnemyInFront();
        EXPECT_EQ(skill._skillState == SkillState::onCD, c.strikes);
    }
    NorEnemy& near = standing(kOctopus, centre(15) + eng::Vec2(10, 0));
    // At (40, 40) the enemy is too far out to trigger a strike but still in the front cell, so the
    // blow must push it along with the near one.
    enemy._node->setPosition(centre(15) + eng::Vec2(40, 40));
    frames(1);
    // Calls the blow directly, which leaves the trigger out of this part. The extra frame after it
    // gives the pushed enemies time to take up PushCtrl.
    skill.hit();
    frames(1);
    EXPECT_NE(job<PushCtrl>(near), nullptr);
    EXPECT_NE(job<PushCtrl>(enemy), nullptr);
}

// Six cells a row: a punch never reaches round the end of a row into the next.
TEST_F(PunchTest, FrontCellsStopAtTheMapsEdge) {
    struct Case {
        int cell;
        Direction dir;
        int tNo, toNo;
    };
    // 0 means no such cell. 18 ends its row, so right gives nothing, while 17 has 18 in front and
    // nothing beyond. Up adds 6 and down subtracts 6: 14 gives 20 and 26, 9 gives 3 and then
    // nothing, and 27 + 6 = 33 is off the map.
    for (const Case c :
         {Case{18, Direction::Right, 0, 0}, Case{17, Direction::Right, 18, 0}, Case{13, Direction::Left, 0, 0},
          Case{27, Direction::Up, 0, 0}, Case{9, Direction::Down, 3, 0}, Case{14, Direction::Up, 20, 26}}) {
        SCOPED_TRACE(testing::Message() << c.cell << " " << enumValue(c.dir));
        auto& tower = static_cast<PushTa&>(place(kPush, 1, c.cell, enumValue(c.dir)));
        EXPECT_EQ(skillOf<PushAttack>(tower)._tNo, c.tNo);
        EXPECT_EQ(skillOf<PushAttack>(tower)._toNo, c.toNo);
        tower.die();
    }
}

// Places enemies by distance and angle, since the hook chooses by radius and sector rather than by
// cell.
class HookTest : public TowerKindsTest {
protected:
    // An enemy at that distance from the tower and angle, counter-clockwise from +x.
    NorEnemy& at(int id, const Object& tower, double distance, double degrees) {
        // std::cos and std::sin take radians, while the tests and curAngle use degrees.
        const double rad = degrees * std::numbers::pi / 180.0;
        return standing(id, tower.getPosition() + eng::Vec2(static_cast<float>(distance * std::cos(rad)),
                                                            static_cast<float>(distance * std::sin(rad))));
    }
    static double aim(const Object& tower) { return tower.getStatus(StatusSlot::curAngle).asNumber(); }
};

TEST_F(HookTest, TheHookTakesTheFarthestEnemyStrictlyInsideItsSector) {
    auto& tower = static_cast<PullTa&>(place(kPull, 1, 3, enumValue(Direction::Up)));
    auto& skill = skillOf<PullAttack>(tower);
    // The angles below depend on this value: the sector reaches 30 degrees to each side of the
    // facing, so 29 off is inside and 31 off is outside.
    ASSERT_DOUBLE_EQ(skill._angleRange, 30.0);
    const double r = skill._attackRange;
    // Four candidates: one near, one at 200 that should win, one farther but outside the sector,
    // and one exactly on the radius, which does not count.
    at(kOctopus, tower, 100.0, 90.0);
    NorEnemy& farthest = at(kOctopus, tower, 200.0, 90.0 + 29.0);
    at(kOctopus, tower, 240.0, 90.0 - 31.0);  // outside the sector
    at(kOctopus, tower, r, 90.0);             // on the radius
    skill._skillState = SkillState::active;
    skill.chooseTarget(0.0f);
    // Choosing a target only makes the hook ready; the pull itself starts later, from ready(),
    // once the aim is on the enemy.
    EXPECT_EQ(skill._skillState, SkillState::ready);
    EXPECT_EQ(skill.target(), &farthest);
}

TEST_F(HookTest, ThePictureShowsTheFacingUntilTheAimIsWrittenThenTheAimTurnsTowardTheFacing) {
    auto& tower = static_cast<PullTa&>(place(kPull, 1, 3, enumValue(Direction::Up)));
    EXPECT_FLOAT_EQ(tower._skin->_body->getRotation(), 180.0f);
    const auto& skin = static_cast<const PullTaSkin&>(*tower._skin);
    EXPECT_GT(skin._gouzi->getLocalZOrder(), skin._dizuo->getLocalZOrder()) << "the hook at rest is hidden by its base";
    // The stored aim still reads 0 although the tower faces up, so until the aim is first written
    // the picture has to come from the facing.
    EXPECT_DOUBLE_EQ(aim(tower), 0.0);
    play(1);
    // The aim turns 90 degrees a second, so one frame moves it 1.5 degrees from 0 toward 90.
    EXPECT_NEAR(aim(tower), 90.0 / 60.0, 1e-6);
    struct Case {
        double aim;
        float rotation;
    };
    // The rotation is -90 minus the aim, up to full turns: an aim of 90 gives -180, which is the
    // same as 180.
    for (const Case c : {Case{0, -90}, Case{90, 180}, Case{-180, 90}, Case{-90, 0}}) {
        tower.setStatus(StatusSlot::curAngle, c.aim, true);
        // Adding 360 before fmod maps equal angles to one value, so -180 and 180 both become 180.
        // Without it fmod would keep the negative sign and the comparison would fail.
        EXPECT_FLOAT_EQ(std::fmod(tower._skin->_body->getRotation() + 360.0f, 360.0f),
                        std::fmod(c.rotation + 360.0f, 360.0f));
    }
}

TEST_F(HookTest, ASharkIsDroppedFartherOutThanOtherEnemies) {
    // The second number is the drop distance in cells of 96 points: 96 for the octopus and 1.75 x
    // 96 = 168 for the shark.
    for (const auto& [id, cells] : {std::pair{kOctopus, 1.0}, std::pair{kShark, 1.75}}) {
        SCOPED_TRACE(id);
        auto& tower = static_cast<PullTa&>(place(kPull, 1, 3, enumValue(Direction::Up)));
        auto& skill = skillOf<PullAttack>(tower);
        NorEnemy& enemy = at(id, tower, 200.0, 90.0);
        skill._skillState = SkillState::active;
        skill.chooseTarget(0.0f);
        // The aim is set by hand and marked as reached, so ready() acts at once instead of waiting
        // for the tower to turn.
        tower.setStatus(StatusSlot::curAngle, 90.0, true);
        skill._aimAt = true;
        skill.ready(0.0f);
        const eng::Vec2 drop = tower.getPosition() + eng::Vec2(0.0f, static_cast<float>(cells * 96.0));
        EXPECT_NEAR(skill._tpos.x, drop.x, 1e-3);
        EXPECT_NEAR(skill._tpos.y, drop.y, 1e-3);
        frames(1);
        EXPECT_EQ(skill._skillState, SkillState::onAttack);
        ASSERT_NE(job<PullCtrl>(enemy), nullptr);
        // The enemy's job must carry the very point the skill computed, as PullCtrl does the
        // moving from then on.
        EXPECT_EQ(job<PullCtrl>(enemy)->_dropPoint, skill._tpos);
        tower.die();
        play(2);
        // Parked far away so that the next round's hook cannot choose this enemy instead of its
        // own.
        enemy._node->setPosition({-1000.0f, -1000.0f});
    }
}

TEST_F(HookTest, AHookWhoseTowerGoesWhileItPullsLetsItsEnemyGo) {
    auto& tower = static_cast<PullTa&>(place(kPull, 1, 3, enumValue(Direction::Up)));
    NorEnemy& enemy = at(kOctopus, tower, 192.0, 90.0);
    const eng::Vec2 start = enemy.getPosition();
    // Stops on the first frame the enemy has the pull job, so the tower goes before the enemy has
    // been moved. That is why its position can be compared exactly with start at the end.
    for (int i = 0; i < 60 && job<PullCtrl>(enemy) == nullptr; ++i) play(1);
    ASSERT_NE(job<PullCtrl>(enemy), nullptr);
    EXPECT_TRUE(enemy.getStatus(StatusSlot::inStruggle).truthy());
    tower.die();
    play(30);
    EXPECT_EQ(job<PullCtrl>(enemy), nullptr);
    // The status has to go together with the job: left set, it would keep the enemy exempt from
    // attacks that skip strugglers, such as the piercing tower's spike.
    EXPECT_FALSE(enemy.getStatus(StatusSlot::inStruggle).truthy());
    EXPECT_TRUE(enemy._isLive);
    EXPECT_EQ(enemy.getPosition(), start);
}

}  // namespace
}  // namespace skill_test
