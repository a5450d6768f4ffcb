// The fan, the speed-up tower and the plank bridge: the wind's strip and drawing, the speed terms they lend and
// take back exactly, and the road and places a plank opens and gives back.
#include <gtest/gtest.h>

#include "app/game/center/path_finding_center.h"
#include "app/game/center/zorder_center.h"
#include "app/game/manager/speed_mgr.h"
#include "app/game/object/skin/skin_base.h"
#include "app/game/object/tower/bridge_ta.h"
#include "app/game/object/tower/dian_feng_shan.h"
#include "app/game/skill/tower_kinds_battle.h"
#include "app/game/skill/tuijin_attack.h"
#include "engine/scene/draw_node.h"
#include "engine/scene/sprite.h"

namespace skill_test {
namespace {

constexpr int kOctopus = 3;

using FanTest = TowerKindsTest;

// Counts only direct children of the game layer; a drawing hung on a tower's own node would not be
// found.
int drawings() {
    int found = 0;
    for (const auto& child : g_gameModel->_gameLayer->getChildren())
        found += dynamic_cast<eng::DrawNode*>(&*child) ? 1 : 0;
    return found;
}

TEST_F(FanTest, ABuiltFanBlowsLeftUnturnedUntilTurnedAndItsOneDrawingGoesWithIt) {
    auto& fan = static_cast<DianFengShan&>(build(kFan, 1, 15));
    const auto& skill = skillOf<TuiJinAttack>(fan);
    EXPECT_FLOAT_EQ(fan._skin->_sprite->getRotation(), 0.0f);
    EXPECT_TRUE(skill.chkAttRange(fan.getPosition() + eng::Vec2(-100, 0)));
    EXPECT_FALSE(skill.chkAttRange(fan.getPosition() + eng::Vec2(100, 0)));
    // The wind already reaches left here although nothing is drawn yet; the drawing comes only
    // with a turn.
    EXPECT_EQ(drawings(), 0);
    // Two turns in a row, so the count of one below shows that a second turn leaves no extra
    // drawing behind.
    fan.setDir(Direction::Up);
    fan.setDir(Direction::Right);
    EXPECT_FLOAT_EQ(fan._skin->_sprite->getRotation(), -90.0f);
    EXPECT_EQ(fan._blade->getParent(), fan._skin->_sprite.get());
    EXPECT_TRUE(skill.chkAttRange(fan.getPosition() + eng::Vec2(100, 0)));
    EXPECT_EQ(drawings(), 1);
    // No frame runs between the death and the count, so die itself has to take the drawing off the
    // layer.
    fan.die();
    EXPECT_EQ(drawings(), 0);
}

TEST_F(FanTest, TheWindSpeedsAnEnemyWithItSlowsOneAgainstItAndLeavesTheExactSpeedWhenTheFanGoes) {
    NorEnemy& enemy = standing(kOctopus, centre(16));
    // The enemy is held and does not walk, so its heading is written by hand; the frame after it
    // lets the wind's term follow the new direction.
    const auto head = [&](Direction dir) {
        enemy.setStatus(StatusSlot::curDir, enumValue(dir), true);
        play(1);
    };
    head(Direction::Left);
    const double base = speed(enemy);
    // Cell 18 lies two cells to the right of cell 16 in the same row, so a fan facing left blows
    // over the enemy.
    TowerBase& fan = place(kFan, 1, 18, enumValue(Direction::Left));
    const double strength = skillOf<TuiJinAttack>(fan)._speed;
    play(2);
    EXPECT_DOUBLE_EQ(speed(enemy), base + strength);
    head(Direction::Right);
    EXPECT_DOUBLE_EQ(speed(enemy), base - strength);
    head(Direction::Up);
    EXPECT_DOUBLE_EQ(speed(enemy), base);
    head(Direction::Left);
    TowerBase& second = place(kFan, 1, 17, enumValue(Direction::Left));
    play(2);
    EXPECT_DOUBLE_EQ(speed(enemy), base + 2 * strength);
    // Both fans go before the next frame, so two terms have to be taken back together without
    // leaving a remainder.
    fan.die();
    second.die();
    play(2);
    EXPECT_DOUBLE_EQ(speed(enemy), base);
}

using SpeedUpTest = TowerKindsTest;

TEST_F(SpeedUpTest, TheHeroIsFasterInsideTheCircleAlsoAfterARecomputationAndExactlyAsFastOutside) {
    TestPlayer& player = hero();
    // Brings the speed to what the rule gives before it is read, so that base is comparable with
    // the recomputation inside the circle.
    g_speedMgr->onSpeed(player);
    const double base = speed(player);
    TowerBase& tower = build(kSpeedUp, 1, 15);
    const double r = static_cast<SkillBase&>(*tower._skill)._attackRange;
    const double bonus = static_cast<SkillBase&>(*tower._skill)._attack;
    const auto standAt = [&](double dx) {
        player._node->setPosition(tower.getPosition() + eng::Vec2(static_cast<float>(dx), 0.0f));
        frames(1);
    };
    // Exactly on the radius still counts as inside; one point further, below, does not.
    standAt(r);
    EXPECT_DOUBLE_EQ(speed(player), base + bonus);
    // A recomputation starts from the rule again, so it must neither lose the bonus nor add it
    // twice.
    g_speedMgr->onSpeed(player);
    EXPECT_DOUBLE_EQ(speed(player), base + bonus);
    standAt(r + 1.0);
    EXPECT_DOUBLE_EQ(speed(player), base);
    // Back inside, so the tower dies while its bonus is lent; the speed is read without a frame in
    // between.
    standAt(0.0);
    tower.die();
    EXPECT_DOUBLE_EQ(speed(player), base);
}

using BridgeTest = TowerKindsTest;

// Cell 14 has water on three sides and a special place below; cell 13 starts the row.
TEST_F(BridgeTest, APlankIsRoadAndOpensTheEmptyNeighboursWhichItsUndoGivesBack) {
    GameModel& m = model();
    // The test rests on these map values. Rows are six cells wide, so the neighbours of 14 are 20
    // above, 8 below, 13 and 15.
    ASSERT_EQ(m._pathData[14], -1);
    ASSERT_EQ(m._tabData[8], 4);
    auto& plank = static_cast<BridgeTa&>(build(kBridge, 1, 14));
    EXPECT_EQ(m._pathData[14], 1);
    EXPECT_TRUE(g_pathFinding->checkIsSafeByNo(14));
    EXPECT_EQ(m._tabData[20], 2);
    EXPECT_EQ(m._tabData[13], 2);
    EXPECT_EQ(m._tabData[15], 2);
    EXPECT_EQ(m._tabData[8], 4);
    EXPECT_EQ(m._tabData[14], -1);
    EXPECT_EQ(plank._node->getLocalZOrder(), ZorderCenter::getBrickZorder());

    TowerBase& standing = build(kSpeedUp, 1, 15);
    // The local tower hides the helper of the same name, hence this->. Only the id is kept,
    // because the enemy is gone by the last check.
    const int enemyId = this->standing(kOctopus, centre(14))._objectId;
    plank.die();
    EXPECT_EQ(m._pathData[14], -1);
    EXPECT_FALSE(g_pathFinding->checkIsSafeByNo(14));
    EXPECT_EQ(m._tabData[20], -1);
    EXPECT_EQ(m._tabData[13], -1);
    EXPECT_EQ(m._tabData[15], 2);  // a tower stands there
    // The enemy on the plank falls into the sea.
    play(2);
    EXPECT_EQ(m._achieveData[21], 1);
    EXPECT_FALSE(enemyLives(enemyId));
    standing.die();

    build(kBridge, 1, 13);
    EXPECT_EQ(m._tabData[12], -1);  // the end of the row below is no neighbour
    EXPECT_EQ(m._tabData[14], 2);
    EXPECT_EQ(m._tabData[19], 2);
}

}  // namespace
}  // namespace skill_test
