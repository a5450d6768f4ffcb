// The cannon and the sound-wave tower: cooldown, target choice, barrel turning, shells and rings.
#include <gtest/gtest.h>

#include <cmath>

#include "app/game/center/zorder_center.h"
#include "app/game/object/skin/skin_base.h"
#include "app/game/object/trap/xpt_bullet.h"
#include "app/game/object/trap/ybt_bullet.h"
#include "app/game/skill/skill_battle.h"
#include "app/game/skill/xiaopao_attack.h"
#include "app/game/skill/yinbota_attack.h"

namespace skill_test {
namespace {

// Tower ids and enemy ids are counted separately: 1 is the cannon for build and the crab for
// standing.
constexpr int kCannon = 1;
constexpr int kSoundWave = 2;
constexpr int kCrab = 1;
constexpr int kShark = 6;
constexpr float kFrame = 1.0f / 60.0f;

// The tests either play whole frames or drive a skill by hand: set its state to active, then call
// chooseTarget, rotBarrel and onAttack in that order, since a shot needs a target and an aimed
// barrel.
class TowerSkillsTest : public SkillBattleTest {
protected:
    void SetUp() override {
        SkillBattleTest::SetUp();
        // Far from the hero, so the enemies the tests stand around the towers never reach it.
        spot = centre(farthestRoad(hero().getPosition()));
    }
    // spot is the centre of a road cell, so the tower stands exactly on it and enemies can be
    // placed by their offset from spot.
    TowerBase& tower(int id) { return build(id, 1, cellOf(spot)); }
    // The cast is unchecked, so pass only a tower built with kCannon.
    XiaoPaoTaAttack& cannonSkill(TowerBase& t) { return skillOf<XiaoPaoTaAttack>(t); }
    static double hp(const Object& enemy) { return enemy.getStatus(StatusSlot::curHp).asNumber(); }
    static int count(PoolId pool) { return g_objectCenter->liveCount(pool); }
    static bool breathing(const TowerBase& t) {
        return t._skin->_body->getActionByTag(SkillBase::kBreathTag) != nullptr;
    }
    // Frames of the battle with the actions of the world.
    void play(int count) {
        for (int i = 0; i < count; ++i) {
            frames(1);
            runActions(kFrame);
        }
    }
    // An offset from the tower, with the angle counted from the positive x axis towards positive
    // y: at(90, 100) is about (0, 100).
    static eng::Vec2 at(double angleDegrees, double distance) {
        const double a = angleDegrees * 3.14159265358979323846 / 180.0;
        return {static_cast<float>(distance * std::cos(a)), static_cast<float>(distance * std::sin(a))};
    }

    eng::Vec2 spot;
};

TEST_F(TowerSkillsTest, TheCooldownEndsOnTheFrameItsTimeIsReachedAtEveryFrameLength) {
    TowerBase& cannon = tower(kCannon);
    XiaoPaoTaAttack& skill = cannonSkill(cannon);
    ASSERT_DOUBLE_EQ(skill._attackCd, 0.625);
    // Each count is 0.625 s divided by the frame length, rounded up: 37.5 gives 38, 18.75 gives
    // 19, 6.25 gives 7, and a frame of 0.7 s ends it at once.
    for (const auto& [dt, frameCount] : {std::pair{1.0f / 60.0f, 38}, {1.0f / 30.0f, 19}, {0.1f, 7}, {0.7f, 1}}) {
        skill._skillState = SkillState::onCD;
        skill._cdTimeCount = 0.0;
        int n = 0;
        // The limit of 100 makes a cooldown that never ends fail the count below instead of
        // hanging the test.
        while (skill._skillState == SkillState::onCD && n < 100) {
            skill.CD(dt);
            ++n;
        }
        EXPECT_EQ(n, frameCount) << dt;
        // The overshoot is dropped, not carried over: seven frames of 0.1 s pass the end by 0.075
        // s, yet the next cooldown starts from zero.
        EXPECT_EQ(skill._cdTimeCount, 0.0);
    }
}

TEST_F(TowerSkillsTest, ACannonBreathesUntilItChoosesATarget) {
    TowerBase& cannon = tower(kCannon);
    // 38 frames cover the cooldown of 0.625 s, and the PFRAME frames after it leave time for a
    // target choice, which finds nobody and leaves the skill active.
    play(38 + DecFrameCenter::PFRAME);
    EXPECT_EQ(cannonSkill(cannon)._skillState, SkillState::active);
    EXPECT_TRUE(breathing(cannon));
    NorEnemy& crab = standing(kCrab, spot + eng::Vec2{100.0f, 0.0f});
    play(DecFrameCenter::PFRAME);
    EXPECT_EQ(cannonSkill(cannon).target(), &crab);
    EXPECT_FALSE(breathing(cannon));
}

TEST_F(TowerSkillsTest, TheRangeBoundaryCountsAsInsideForBothTowers) {
    for (const int id : {kCannon, kSoundWave}) {
        TowerBase& t = tower(id);
        auto& skill = static_cast<SkillBase&>(*t._skill);
        for (const auto& [extra, inside] : {std::pair{0.0, true}, {1.0, false}}) {
            NorEnemy& crab = standing(kCrab, spot + at(30.0, skill._attackRange + extra));
            // Set after standing, which runs a battle frame of its own, and needed again in the
            // second pass because the first one moved the state on.
            skill._skillState = SkillState::active;
            if (id == kCannon) {
                cannonSkill(t).chooseTarget(0.0f);
            } else {
                static_cast<YinBoTaAttack&>(skill).chooseTarget(0.0f);
            }
            // The cannon holds its target; the sound wave has emitted its ring and cools down.
            EXPECT_EQ(skill._skillState == SkillState::onAttack || skill._skillState == SkillState::onCD, inside)
                << id << " +" << extra;
            // Taken out of reach, so that the next pass has only its own crab to find.
            crab._node->setPosition(spot + eng::Vec2{5000.0f, 0.0f});
        }
        // Clears the spot for the second tower, which is built on the same cell.
        t.die();
    }
}

TEST_F(TowerSkillsTest, TheCannonKeepsAValidTargetElseTakesTheOldest) {
    TowerBase& cannon = tower(kCannon);
    XiaoPaoTaAttack& skill = cannonSkill(cannon);
    const float range = static_cast<float>(skill._attackRange);
    // Spawned first but out of range, so age alone does not win the first choice.
    NorEnemy& older = standing(kCrab, spot + eng::Vec2{range + 50.0f, 0.0f});
    NorEnemy& newer = standing(kCrab, spot + eng::Vec2{-50.0f, 0.0f});
    // Only the state is reset; the skill keeps its former target, which is what lets the calls
    // below show when it is held and when it is dropped.
    const auto choose = [&] {
        skill._skillState = SkillState::active;
        skill.chooseTarget(0.0f);
        return skill.target();
    };
    EXPECT_EQ(choose(), &newer);  // the only one in range
    // Now the older one would win a fresh choice, so getting the newer one again proves that the
    // held target goes first.
    older._node->setPosition(spot + eng::Vec2{50.0f, 0.0f});
    EXPECT_EQ(choose(), &newer);  // held while valid
    newer.setStatus(StatusSlot::inStruggle, true, true);
    EXPECT_EQ(choose(), &older);  // a struggling target is dropped
    newer.setStatus(StatusSlot::inStruggle, false, true);
    older._node->setPosition(spot + eng::Vec2{range + 50.0f, 0.0f});
    EXPECT_EQ(choose(), &newer);  // out of range: dropped for the one in range
    older._node->setPosition(spot + eng::Vec2{50.0f, 0.0f});
    newer._spaceZ.ground = false;
    EXPECT_EQ(choose(), &older);  // in the air: dropped
}

TEST_F(TowerSkillsTest, TheBarrelHalvesSmallGapsTurnsWideOnesBySpeedAndIsAimedWithinFourDegrees) {
    TowerBase& cannon = tower(kCannon);
    XiaoPaoTaAttack& skill = cannonSkill(cannon);
    // Straight above the tower, so the barrel has to reach 90 degrees in every case below.
    standing(kCrab, spot + at(90.0, 100.0));
    skill._skillState = SkillState::active;
    skill.chooseTarget(0.0f);
    ASSERT_NE(skill.target(), nullptr);
    // A wide gap closes at ten times its size per second: 90 degrees at 1/60 s turn by 15. From
    // -170 the way up is 260 degrees and the way down 100, so the barrel goes down to about
    // -186.67.
    const struct {
        double from;
        float dt;
        double to;
        bool aimed;
    } cases[] = {
        {0.0, 1.0f / 60.0f, 0.0 + 10.0 * 90.0 / 60.0, false},  // 90 degrees away
        {0.0, 1.0f / 30.0f, 0.0 + 10.0 * 90.0 / 30.0, false},
        {-170.0, 1.0f / 60.0f, -170.0 - 10.0 * 100.0 / 60.0, false},  // the short way round, never wrapped
        {60.0, 1.0f / 60.0f, 75.0, false},                            // 30 degrees: half the gap
        {85.0, 1.0f / 60.0f, 87.5, false},                            // 5 degrees: still halved
        {86.0, 1.0f / 60.0f, 86.0, true},                             // 4 degrees: aimed, not turned
    };
    for (const auto& c : cases) {
        // The angle is written anew for each case, so no case builds on the turn of the one
        // before.
        cannon.setStatus(StatusSlot::curAngle, c.from, true);
        skill.rotBarrel(c.dt);
        EXPECT_NEAR(cannon.getStatus(StatusSlot::curAngle).asNumber(), c.to, 1e-3) << c.from;
        EXPECT_EQ(skill._aimAt, c.aimed) << c.from;
    }
}

TEST_F(TowerSkillsTest, AShellFliesATenthOfASecondAndHitsWhereItsTargetStoodAtTheShot) {
    TowerBase& cannon = tower(kCannon);
    XiaoPaoTaAttack& skill = cannonSkill(cannon);
    NorEnemy& shark = standing(kShark, spot + at(0.0, 150.0));
    const double full = hp(shark);
    skill._skillState = SkillState::active;
    skill.chooseTarget(0.0f);
    // The shark stands at angle 0, so the gap is zero and one call of rotBarrel marks the barrel
    // as aimed without turning it.
    cannon.setStatus(StatusSlot::curAngle, 0.0, true);
    skill.rotBarrel(kFrame);
    ASSERT_TRUE(skill._aimAt);
    // Shells are compared with the count before the shot, so other traps in the pool do not
    // matter.
    const int shells = count(PoolId::trap);
    skill.onAttack(kFrame);
    EXPECT_EQ(skill._skillState, SkillState::onCD);
    ASSERT_EQ(count(PoolId::trap), shells + 1);
    const auto& shell = static_cast<const xptBullet&>(*newest(PoolId::trap));
    EXPECT_EQ(shell.getPosition(), spot + eng::Vec2(XiaoPaoTaAttack::kMuzzleLength, 0.0f));
    EXPECT_FLOAT_EQ(shell._node->getRotation(), 270.0f);
    EXPECT_EQ(shell._node->getLocalZOrder(), xptBullet::kZorder);
    // The tower is undone while the shell flies: the shell goes on.
    cannon.die();
    // Only node actions run here, no battle frames. The first step stops 0.02 s before the hit and
    // the second ends 0.01 s after it.
    runActions(xptBullet::kFlightTime - 0.02f);
    EXPECT_EQ(hp(shark), full);
    runActions(0.03f);
    EXPECT_EQ(hp(shark), full - skill._attack);
    EXPECT_NE(shark._node->getChildByTag(xptBullet::kHitTag), nullptr);
}

TEST_F(TowerSkillsTest, AShellWhoseTargetDiedOnTheWayVanishesAndTwoHitsShowOneMark) {
    NorEnemy& crab = standing(kShark, spot);
    // Makes a shell without a tower. The record names its target by object id, not by pointer.
    const auto fire = [&](NorEnemy& target) {
        return g_objectCenter->create(
            TypeInfo::get("xptBullet"),
            record({{"pos", point(spot + eng::Vec2{0.0f, 100.0f})}, {"target", target._objectId}, {"attack", 1.0}}));
    };
    fire(crab);
    // Longer than the flight of a tenth of a second, so the first shell has struck before the
    // second is fired.
    runActions(0.2f);
    fire(crab);
    runActions(0.2f);
    int marks = 0;
    // Counted by hand, because getChildByTag returns a single child and could not tell one mark
    // from two.
    for (const auto& child : crab._node->getChildren()) marks += child->getTag() == xptBullet::kHitTag ? 1 : 0;
    EXPECT_EQ(marks, 1);

    NorEnemy& doomed = standing(kCrab, spot + eng::Vec2{40.0f, 0.0f});
    Base* shell = fire(doomed);
    // Dies after the shell was made, so the shell finds its target dead only on arrival. It must
    // then end without leaving a mark.
    doomed.die();
    runActions(0.2f);
    EXPECT_FALSE(shell->_isLive);
    EXPECT_EQ(doomed._node->getChildByTag(xptBullet::kHitTag), nullptr);
}

TEST_F(TowerSkillsTest, AnAimedTargetInTheAirIsKeptAndShotWhenItLandsEvenOutOfRange) {
    TowerBase& cannon = tower(kCannon);
    XiaoPaoTaAttack& skill = cannonSkill(cannon);
    NorEnemy& crab = standing(kCrab, spot + at(0.0, 100.0));
    skill._skillState = SkillState::active;
    skill.chooseTarget(0.0f);
    cannon.setStatus(StatusSlot::curAngle, 0.0, true);
    skill.rotBarrel(kFrame);
    // The same change makes chooseTarget drop a target; once the skill is attacking, onAttack
    // waits for the landing instead.
    crab._spaceZ.ground = false;
    crab._node->setPosition(spot + at(0.0, skill._attackRange + 100.0));
    const int shells = count(PoolId::trap);
    for (int i = 0; i < 10; ++i) {
        skill.onAttack(kFrame);
        skill.rotBarrel(kFrame);
    }
    EXPECT_EQ(count(PoolId::trap), shells);
    EXPECT_EQ(skill.target(), &crab);
    crab._spaceZ.ground = true;
    // One call is enough: the barrel is still aimed, and the distance, 100 points beyond the
    // range, is not held against the shot.
    skill.onAttack(kFrame);
    EXPECT_EQ(count(PoolId::trap), shells + 1);
}

TEST_F(TowerSkillsTest, ARingOfRange300StrikesAfter1Point5SecondsAndIsGoneAfter1Point7) {
    g_objectCenter->create(TypeInfo::get("ybtBullet"),
                           record({{"pos", point(spot)}, {"attack", 7.0}, {"attackRange", 300.0}}));
    auto& ring = static_cast<ybtBullet&>(*newest(PoolId::trap));
    // The id is kept so that the end of the ring can be told without touching the object.
    const int id = ring._objectId;
    int struck = 0;
    int gone = 0;
    for (int frame = 1; frame <= 120 && gone == 0; ++frame) {
        // Battle frames alone move the ring on; no node actions are run, so its timing does not
        // depend on them.
        frames(1);
        if (frame == 1) {
            // Drawn over the actors at its height, by the depth rule of an object without a record.
            const float lift = 0.7f * model()._gridSize.height;
            EXPECT_EQ(ring._node->getLocalZOrder(), g_zorderCenter->getZorder(ring._node->getPositionY(), lift));
        }
        // Asked before _hasDamaged is read, so the ring is not used once it has left the pool.
        if (!alive(PoolId::trap, id)) {
            gone = frame;
        } else if (struck == 0 && ring._hasDamaged) {
            struck = frame;
        }
    }
    // At 1/60 s a frame, 90 frames are 1.5 s and 102 frames are 1.7 s.
    EXPECT_EQ(struck, 90);
    EXPECT_EQ(gone, 102);
}

TEST_F(TowerSkillsTest, ARingHitsEveryGroundBodyItReachesStrugglingOrNot) {
    const double range = 200.0;
    // Its centre lies exactly on the range, which still counts as reached.
    NorEnemy& below = standing(kCrab, spot + eng::Vec2{0.0f, static_cast<float>(-range)});
    NorEnemy& struggling = standing(kCrab, spot + eng::Vec2{static_cast<float>(range) - 10.0f, 0.0f});
    struggling.setStatus(StatusSlot::inStruggle, true, true);
    // The shark is 70 wide and 50 high: its body reaches 24 points beyond its centre.
    NorEnemy& bigOutside = standing(kShark, spot + eng::Vec2{static_cast<float>(-range) - 23.0f, 0.0f});
    // With a reach of 24 points, a shark 23 beyond the range is touched and one 26 beyond it is
    // not.
    NorEnemy& farOutside = standing(kShark, spot + eng::Vec2{0.0f, static_cast<float>(range) + 26.0f});
    // About 71 points from the centre, well within 200, so only being in the air can spare it.
    NorEnemy& airborne = standing(kCrab, spot + eng::Vec2{50.0f, 50.0f});
    airborne._spaceZ.ground = false;
    const double before[] = {hp(below), hp(struggling), hp(bigOutside), hp(farOutside), hp(airborne)};
    g_objectCenter->create(TypeInfo::get("ybtBullet"),
                           record({{"pos", point(spot)}, {"attack", 3.0}, {"attackRange", range}}));
    // Strikes at once, without playing the 1.5 s up to the hit.
    static_cast<ybtBullet&>(*newest(PoolId::trap)).trigger();
    EXPECT_EQ(hp(below), before[0] - 3.0);
    EXPECT_EQ(hp(struggling), before[1] - 3.0);
    EXPECT_EQ(hp(bigOutside), before[2] - 3.0);
    EXPECT_EQ(hp(farOutside), before[3]);
    EXPECT_EQ(hp(airborne), before[4]);
    EXPECT_NE(below._node->getChildByTag(ybtBullet::kHurtTag), nullptr);
}

TEST_F(TowerSkillsTest, NoRingForAnEnemyOnlyStrugglingOrInTheAir) {
    TowerBase& wave = tower(kSoundWave);
    auto& skill = skillOf<YinBoTaAttack>(wave);
    NorEnemy& crab = standing(kCrab, spot + eng::Vec2{60.0f, 0.0f});
    // One obstacle at a time: the first pass has the crab struggling on the ground, the second has
    // it in the air and not struggling.
    for (const bool inAir : {false, true}) {
        crab.setStatus(StatusSlot::inStruggle, !inAir, true);
        crab._spaceZ.ground = !inAir;
        skill._skillState = SkillState::active;
        skill.chooseTarget(0.0f);
        // Still active means that no cooldown was spent on an enemy that cannot be chosen.
        EXPECT_EQ(skill._skillState, SkillState::active) << inAir;
    }
    crab.setStatus(StatusSlot::inStruggle, false, true);
    crab._spaceZ.ground = true;
    const int rings = count(PoolId::trap);
    // The state is still active from the loop. The choice itself emits the ring and starts the
    // cooldown, with no aiming step as the cannon has.
    skill.chooseTarget(0.0f);
    EXPECT_EQ(skill._skillState, SkillState::onCD);
    EXPECT_EQ(count(PoolId::trap), rings + 1);
}

}  // namespace
}  // namespace skill_test
