// The piercing tower: its facing and switch, when it fires, and the spike's flight and hits.
#include "app/game/skill/chuanci_attack.h"

#include <gtest/gtest.h>

#include "app/game/center/zorder_center.h"
#include "app/game/object/skin/skin_base.h"
#include "app/game/object/tower/chuan_ci_ta.h"
#include "app/game/object/trap/cct_bullet.h"
#include "app/game/skill/tower_kinds_battle.h"
#include "engine/scene/sprite.h"

namespace skill_test {
namespace {

using PiercingTest = TowerKindsTest;

constexpr int kOctopus = 3;

// The two ways to set up a tower differ: a placed one takes a default facing and starts working,
// while a built one stays off until setWork(true) is called.
TEST_F(PiercingTest, AMapTowerWithoutFacingLooksLeftAndWorksAtOnceABuiltOneWaitsForTheChooser) {
    auto& placed = static_cast<ChuanCiTa&>(place(kPiercing, 1, 13));
    EXPECT_EQ(placed.getDir(), Direction::Left);
    EXPECT_FLOAT_EQ(placed._skin->_body->getRotation(), 90.0f);
    EXPECT_TRUE(skillOf<ChuanCiAttack>(placed)._isWork);
    EXPECT_EQ(placed._node->getLocalZOrder(), g_zorderCenter->getZorder(centre(13).y, 5.0f));

    auto& built = static_cast<ChuanCiTa&>(build(kPiercing, 1, 16));
    const ChuanCiAttack& skill = skillOf<ChuanCiAttack>(built);
    EXPECT_FALSE(skill._isWork);
    built.setDir(Direction::Up);
    built.setWork(true);
    EXPECT_TRUE(skill._isWork);
    EXPECT_FLOAT_EQ(built._skin->_body->getRotation(), 180.0f);
    // The loaded spike is a sprite of its own and must turn with the body, or it would point away
    // from the line of fire.
    EXPECT_FLOAT_EQ(skill._bulletSp->getRotation(), 180.0f);
}

TEST_F(PiercingTest, TheFirstSpikeLeavesOneCooldownAfterWorkAndTheLoadedSpikeShowsAQuarterSecondEarly) {
    auto& tower = static_cast<ChuanCiTa&>(place(kPiercing, 1, 13, enumValue(Direction::Right)));
    const ChuanCiAttack& skill = skillOf<ChuanCiAttack>(tower);
    standing(kOctopus, centre(13) + eng::Vec2(150.0f, 0.0f));
    // Seconds to frames at 60 a second; adding 0.5 rounds to the nearest frame instead of cutting
    // off.
    const int cdFrames = static_cast<int>(skill._attackCd * 60.0 + 0.5);
    int fired = 0;
    // The loop stops at the first spike seen and leaves its frame number in fired. If none comes
    // in time, fired stays 0 and the assertion below fails.
    for (int frame = 2; frame <= cdFrames + 6 && fired == 0; ++frame) {
        play(1);
        if (dynamic_cast<cctBullet*>(newest(PoolId::trap)) != nullptr) fired = frame;
    }
    ASSERT_GE(fired, cdFrames);
    EXPECT_LT(fired, cdFrames + 6);  // the next granted frame of the decimation
    EXPECT_FALSE(skill._bulletSp->isVisible());
    EXPECT_EQ(skill._skillState, SkillState::onCD);
    // Frames from the shot until the loaded spike shows again, which is kLoadedShow seconds before
    // the cooldown ends. The checks bracket that moment: still hidden two frames before it,
    // visible one frame after it.
    const int hidden = static_cast<int>((skill._attackCd - ChuanCiAttack::kLoadedShow) * 60.0 + 0.5);
    play(hidden - 2);
    EXPECT_FALSE(skill._bulletSp->isVisible());
    play(3);
    EXPECT_TRUE(skill._bulletSp->isVisible());
}

// An enemy must pass both tests. The strip's long edges are exclusive, so half a cell to the side
// is out and one point less is in. The radius is inclusive: exactly r fires and r + 1 does not.
TEST_F(PiercingTest, ItFiresOnlyAtEnemiesInsideItsStripAndRadius) {
    auto& tower = static_cast<ChuanCiTa&>(place(kPiercing, 1, 13, enumValue(Direction::Right)));
    auto& skill = skillOf<ChuanCiAttack>(tower);
    const double r = skill._attackRange;
    const float half = g_gameModel->_gridSize.width / 2.0f;
    struct Case {
        const char* what;
        eng::Vec2 offset;
        bool fires;
    };
    // A single enemy is moved from case to case, so no earlier one is left standing where it could
    // draw the shot.
    NorEnemy& enemy = standing(kOctopus, centre(13));
    for (const Case& c :
         {Case{"ahead", {150.0f, 0.0f}, true}, Case{"straight above", {0.0f, 60.0f}, false},
          Case{"half a cell up", {150.0f, half}, false}, Case{"just inside", {150.0f, half - 1}, true},
          Case{"half a cell down", {150.0f, -half}, false}, Case{"at the radius", {static_cast<float>(r), 0.0f}, true},
          Case{"beyond the radius", {static_cast<float>(r) + 1.0f, 0.0f}, false},
          Case{"behind", {-100.0f, 0.0f}, false}}) {
        SCOPED_TRACE(c.what);
        enemy._node->setPosition(centre(13) + c.offset);
        // A shot leaves the skill on cooldown, so the state is put back before each case;
        // otherwise a case that must not fire would still read onCD from the one before.
        skill._skillState = SkillState::active;
        skill.chooseTarget(0.0f);
        EXPECT_EQ(skill._skillState == SkillState::onCD, c.fires);
    }
}

class SpikeTest : public PiercingTest {
protected:
    // Creates a spike directly, without a tower, so a test sets its range and speed itself. With a
    // speed of 0 the spike stays where it was launched, which lets a test check one exact
    // distance.
    cctBullet& launch(const eng::Vec2& at, Direction dir, double shootRange, double speed = 500.0) {
        Value data = record({{"pos", point(at)},
                             {"attack", 1.0},
                             {"shootRange", shootRange},
                             {"attackDir", enumValue(dir)},
                             {"speed", speed}});
        return static_cast<cctBullet&>(*g_objectCenter->create(TypeInfo::get("cctBullet"), data));
    }
    static double hp(const Object& enemy) { return enemy.getStatus(StatusSlot::curHp).asNumber(); }
};

TEST_F(SpikeTest, ASpikeFliesItsWholeRangeAndDiesOnTheFrameItPassesIt) {
    cctBullet& spike = launch({100.0f, 100.0f}, Direction::Right, 300.0);
    // The id is kept because the loop asks by id whether the spike is still alive.
    const int id = spike._objectId;
    float before = 100.0f;
    for (int frame = 0; frame < 60; ++frame) {
        frames(1);
        if (!alive(PoolId::trap, id)) break;
        // Holds the last position at which the spike was still alive. Launched at x = 100 with a
        // range of 300, it may live up to 400 and must be past 400 once dead.
        before = spike.getPosition().x;
    }
    EXPECT_LE(before, 400.0f);
    EXPECT_GT(spike.getPosition().x, 400.0f);
    EXPECT_FLOAT_EQ(spike.getPosition().y, 100.0f);
}

TEST_F(SpikeTest, ASpikeHitsWithinItsReachOnceAndSkipsAStrugglerUntilItIsFree) {
    NorEnemy& enemy = standing(kOctopus, centre(13));
    enemy._collideSize = {50.0f, 50.0f};  // reach 0.2 x 100 + 46 = 66
    const double full = hp(enemy);
    // Half a point beyond the reach of 66: no damage. The next spike, at exactly 66, does hit, so
    // the reach is inclusive.
    launch(enemy.getPosition() + eng::Vec2(66.5f, 0.0f), Direction::Up, 1000.0, 0.0);
    frames(2);
    EXPECT_DOUBLE_EQ(hp(enemy), full);
    cctBullet& spike = launch(enemy.getPosition() + eng::Vec2(66.0f, 0.0f), Direction::Up, 1000.0, 0.0);
    // The spike stays in contact for several frames, yet takes 1 hit point only once, because the
    // enemy is then in _hasDamagedList.
    frames(3);
    EXPECT_DOUBLE_EQ(hp(enemy), full - 1.0);
    EXPECT_NE(enemy._node->getChildByTag(cctBullet::kHitEffectTag), nullptr);
    EXPECT_EQ(spike._hasDamagedList.size(), 1u);

    NorEnemy& other = standing(kOctopus, centre(18));
    // A struggling enemy is passed over without being noted as hit. The same spike, still standing
    // there, can therefore damage it as soon as the status is cleared.
    other.setStatus(StatusSlot::inStruggle, true, true);
    launch(other.getPosition(), Direction::Up, 1000.0, 0.0);
    frames(2);
    EXPECT_DOUBLE_EQ(hp(other), full);
    other.setStatus(StatusSlot::inStruggle, false, true);
    frames(2);
    EXPECT_DOUBLE_EQ(hp(other), full - 1.0);
}

}  // namespace
}  // namespace skill_test
