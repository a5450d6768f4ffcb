// Towers on the map: their cell and list entries, pedestal, draw order and picture turning, and the undo that
// takes them off.
#include <gtest/gtest.h>

#include "app/game/center/zorder_center.h"
#include "app/game/game_layer.h"
#include "app/game/object/skin/skin_base.h"
#include "app/game/object/tower/xiao_pao_ta.h"
#include "app/game/skill/skill_battle.h"

namespace skill_test {
namespace {

constexpr int kCannon = 1;
constexpr int kSoundWave = 2;

using TowerBaseTest = SkillBattleTest;

TEST_F(TowerBaseTest, AnUndoneBuildFreesItsCellAndTakesItsPedestalAndSkill) {
    const int cell = placeOf(2);
    ASSERT_NE(cell, 0);
    // Starting from zero makes the refund readable: the 100 recorded for the undo is the whole
    // balance afterwards.
    model().setMoney(0);
    TowerBase& cannon = build(kCannon, 1, cell);
    // The ids are copied now because they are still needed after the registry's update, when the
    // tower and its skill may no longer be there to ask.
    const int id = cannon._objectId;
    const int skillId = cannon._skill->_objectId;
    model().addRevocationBuild(100, cell, id);

    EXPECT_TRUE(model().queryTower(cell));
    EXPECT_EQ(model()._towerList.at(id), &cannon);
    ASSERT_EQ(cannon._otherWdiget.size(), 1u);
    // This handle keeps the pedestal alive past the undo, so its missing parent can still be
    // checked.
    const std::shared_ptr<eng::Node> pedestal = cannon._otherWdiget[0];
    EXPECT_EQ(pedestal->getParent(), model()._gameLayer);
    EXPECT_EQ(pedestal->getLocalZOrder(), ZorderCenter::getBrickZorder());
    EXPECT_EQ(pedestal->getPosition(), centre(cell) + g_zorderCenter->_brickOffset);
    // The skill is made after the skin and the placed node.
    EXPECT_LT(cannon._skin->_objectId, skillId);
    EXPECT_EQ(cannon.getPosition(), centre(cell));

    model().RevocationBuild();
    EXPECT_EQ(model().getMoney(), 100);
    EXPECT_FALSE(model().queryTower(cell));
    EXPECT_FALSE(model()._towerList.contains(id));
    EXPECT_EQ(pedestal->getParent(), nullptr);
    // The tower is read here before the registry's next update, which is what sweeps dead objects.
    EXPECT_FALSE(cannon._node->isVisible());
    EXPECT_TRUE(alive(PoolId::skill, skillId) == false);
    // A second undo finds nothing in the cell.
    model().addRevocationBuild(100, cell, id);
    model().RevocationBuild();
    // The cell is already empty, so the second undo refunds nothing and the balance stays at 100
    // instead of reaching 200.
    EXPECT_EQ(model().getMoney(), 100);
    // A pass with zero time is enough to sweep the pool; the loop then checks that the skill has
    // left it.
    g_objectCenter->update(0.0f);
    for (const auto& [item, skill] : g_objectCenter->pool(PoolId::skill).pair_iter()) {
        EXPECT_NE(skill->_objectId, skillId);
    }
}

TEST_F(TowerBaseTest, TheCannonTurnsItsPictureAgainstItsAim) {
    TowerBase& cannon = build(kCannon, 1, placeOf(2));
    eng::Node& body = *cannon._skin->_body;
    const eng::Size size = body.getContentSize();
    EXPECT_FLOAT_EQ(body.getAnchorPoint().x, 0.5f);
    // The pivot lies half a width below the top edge. A picture 40 wide and 80 high would turn
    // about y = 1 - 20 / 80 = 0.75 of its height.
    EXPECT_FLOAT_EQ(body.getAnchorPoint().y, 1.0f - size.width * 0.5f / size.height);
    // The picture is drawn aiming at 45 degrees, and aims grow counterclockwise while node
    // rotation grows clockwise. So rotation is 45 minus the aim: 90 gives -45, and -90 gives 135.
    const struct {
        double aim;
        float rotation;  // clockwise degrees
    } cases[] = {{45.0, 0.0f}, {0.0, 45.0f}, {90.0, -45.0f}, {180.0, -135.0f}, {-90.0, 135.0f}};
    for (const auto& c : cases) {
        // Setting the angle turns the body directly through the status event; no frame has to run
        // in between.
        cannon.setStatus(StatusSlot::curAngle, c.aim, true);
        EXPECT_FLOAT_EQ(body.getRotation(), c.rotation) << "aim " << c.aim;
    }
}

TEST_F(TowerBaseTest, CannonAndSoundWaveKeepTheirDrawOrderAndOnlyTheCannonHasAPedestal) {
    TowerBase& cannon = build(kCannon, 1, placeOf(2));
    TowerBase& wave = build(kSoundWave, 1, placeOf(4));
    EXPECT_EQ(wave._otherWdiget.size(), 0u);
    EXPECT_EQ(wave._group, Group::Player);
    EXPECT_EQ(cannon._group, Group::Player);
    // These frames give the draw order by screen height a chance to overwrite the towers' order.
    // It stays at -10 because both are marked as bricks.
    frames(10);
    for (const TowerBase* tower : {&cannon, &wave}) {
        EXPECT_TRUE(tower->_isBrick);
        EXPECT_EQ(tower->_node->getLocalZOrder(), -10);
        EXPECT_EQ(tower->_node->getParent(), model()._gameLayer);
    }
}

}  // namespace
}  // namespace skill_test
