// The flame and frost lasers: which enemies their beams take and share, how far a beam holds, the frost slow and the
// end of the beams with their tower.
#include <gtest/gtest.h>

#include "app/game/object/tower/fire_laser.h"
#include "app/game/object/trap/fire_laser_bullet.h"
#include "app/game/object/trap/frozen_laser_bullet.h"
#include "app/game/skill/fire_laser_attack.h"
#include "app/game/skill/frozen_laser_attack.h"
#include "app/game/skill/tower_kinds_battle.h"
#include "engine/scene/sprite.h"

namespace skill_test {
namespace {

constexpr int kOctopus = 3;

class LaserTest : public TowerKindsTest {
protected:
    // Frames until the tower's skill has had a decimation frame.
    void search() { play(DecFrameCenter::PFRAME); }
    template <class Beam>
    static std::vector<Beam*> beams() {
        std::vector<Beam*> found;
        for (const auto& [item, object] : g_objectCenter->pool(PoolId::trap).pair_iter()) {
            if (auto* beam = dynamic_cast<Beam*>(&*object); beam != nullptr && beam->_isLive) found.push_back(beam);
        }
        return found;
    }
};

TEST_F(LaserTest, TheFlameBurnsTheOldestEnemyWithItsGlowLitAndTakesTheNextWhenItDies) {
    auto& tower = static_cast<FireLaser&>(place(kFlame, 1, 15));
    NorEnemy& first = standing(kOctopus, centre(15) + eng::Vec2(100, 0));
    NorEnemy& second = standing(kOctopus, centre(15) + eng::Vec2(-100, 0));
    search();
    ASSERT_EQ(beams<FireLaserBullet>().size(), 1u);
    EXPECT_EQ(beams<FireLaserBullet>()[0]->_tobj, first._objectId);
    EXPECT_TRUE(tower._teffect->isVisible());
    EXPECT_EQ(skillOf<FireLaserAttack>(tower)._skillState, SkillState::onAttack);
    // Burnt down, the first enemy plays its death and is no target any more.
    for (int i = 0; i < 120 && first.getStatus(StatusSlot::curHp).asNumber() > 0.0; ++i) play(1);
    ASSERT_LE(first.getStatus(StatusSlot::curHp).asNumber(), 0.0);
    search();
    ASSERT_EQ(beams<FireLaserBullet>().size(), 1u);
    EXPECT_EQ(beams<FireLaserBullet>()[0]->_tobj, second._objectId);
}

TEST_F(LaserTest, ABeamHoldsItsTargetAPieceBeyondTheRadiusAndTheGlowGoesWithIt) {
    struct Case {
        int tower;
        double beyond;  // how far past the radius the tower-to-target distance may grow
    };
    for (const Case c : {Case{kFlame, 30.0}, Case{kFrost, 100.0}}) {
        SCOPED_TRACE(c.tower);
        TowerBase& tower = place(c.tower, 1, 15);
        const double r = static_cast<LaserAttack&>(*tower._skill)._attackRange;
        NorEnemy& enemy = standing(kOctopus, centre(15) + eng::Vec2(100, 0));
        search();
        ASSERT_EQ(beams<LaserBeam>().size(), 1u);
        const LaserBeam& beam = *beams<LaserBeam>()[0];
        const float rise = static_cast<float>(enemy._themeSize.height * (c.tower == kFlame ? 0.3 : 0.1));
        // The beam's end point on the target then lies that far from the tower.
        const auto reach = [&](double distance) {
            enemy._node->setPosition(tower.getPosition() + eng::Vec2(static_cast<float>(distance), -rise));
            play(1);
        };
        reach(r + c.beyond - 1.0);
        EXPECT_TRUE(beam._isLive);
        reach(r + c.beyond + 1.0);
        EXPECT_FALSE(beam._isLive);
        if (c.tower == kFlame) {
            EXPECT_FALSE(static_cast<FireLaser&>(tower)._teffect->isVisible());
        }
        tower.die();
        enemy._node->setPosition({-1000.0f, -1000.0f});
        play(2);
    }
}

TEST_F(LaserTest, AnEnemyExactlyAtTheRadiusGetsNoBeamAndAFrostTowerOfTwoBeamsHoldsTheTwoOldest) {
    TowerBase& flame = place(kFlame, 1, 15);
    const double r = static_cast<LaserAttack&>(*flame._skill)._attackRange;
    NorEnemy& edge = standing(kOctopus, centre(15) + eng::Vec2(0, static_cast<float>(r)));
    search();
    EXPECT_TRUE(beams<LaserBeam>().empty());
    flame.die();
    edge._node->setPosition({-1000.0f, -1000.0f});

    TowerBase& frost2 = place(kFrost, 2, 15);
    const auto& skill = static_cast<const FrozenLaserAttack&>(*frost2._skill);
    ASSERT_EQ(skill._num, 2);
    std::vector<NorEnemy*> held;
    for (const float x : {60.0f, -60.0f, 120.0f}) held.push_back(&standing(kOctopus, centre(15) + eng::Vec2(x, 0)));
    search();
    EXPECT_EQ(skill._curAttNum, 2);
    EXPECT_EQ(frost(*held[0]), 1);
    EXPECT_EQ(frost(*held[1]), 1);
    EXPECT_EQ(frost(*held[2]), 0);
}

TEST_F(LaserTest, FrostBeamsShareAnEnemyUntilAFreeOneComesAndSlowItOnceByTheLastBeamsValue) {
    TowerBase& a = place(kFrost, 1, 14);
    NorEnemy& shared = standing(kOctopus, centre(14) + eng::Vec2(96, 0));
    search();
    TowerBase& b = place(kFrost, 2, 16);
    search();
    ASSERT_EQ(frost(shared), 2);
    const double slow = static_cast<LaserAttack&>(*b._skill)._speed;
    EXPECT_DOUBLE_EQ(shared.getStatus(StatusSlot::inFrozenLaser)["value"].asNumber(), slow);
    EXPECT_DOUBLE_EQ(speed(shared), std::max(unslowed(shared) - slow, 40.0));

    // Tower b's two beams: one on the shared enemy, one on the free newcomer; then one more free enemy comes and
    // the beam on the shared enemy moves to it.
    NorEnemy& fresh = standing(kOctopus, centre(16) + eng::Vec2(0, 96));
    search();
    EXPECT_EQ(frost(fresh), 1);
    EXPECT_EQ(frost(shared), 2);
    NorEnemy& newcomer = standing(kOctopus, centre(16) + eng::Vec2(0, -96));
    search();
    EXPECT_EQ(frost(newcomer), 1);
    EXPECT_EQ(frost(shared), 1);
    EXPECT_EQ(static_cast<FrozenLaserAttack&>(*b._skill)._curAttNum, 2);

    a.die();
    play(2);
    EXPECT_EQ(frost(shared), 0);
    EXPECT_DOUBLE_EQ(speed(shared), unslowed(shared));
}

TEST_F(LaserTest, AFrostTowerWithoutABeamCountRunsOne) {
    Value record = g_configCenter->getTowerData(kFrost, 2);
    record["properties"]["attackRange"].set("num", Value());
    record.set("pos", point(centre(15)));
    auto& tower = static_cast<TowerBase&>(*g_objectCenter->create(TypeInfo::get("frozenlaser"), record));
    EXPECT_EQ(static_cast<FrozenLaserAttack&>(*tower._skill)._num, 1);
}

}  // namespace
}  // namespace skill_test
