// The portal, the black hole, the spring and the crusher on the actors in their cells.
#include <gtest/gtest.h>

#include "app/game/object/environment_device/chuan_song_men.h"
#include "app/game/object/environment_device/devour_device.h"
#include "app/game/object/environment_device/throw_device.h"
#include "app/game/object/environment_device/yazha_device.h"
#include "device_battle.h"

namespace device_test {
namespace {

// 12 + (9 - 1) * 20 = 172, the cell number expected in the spring's report below.
constexpr int kHere = cell(12, 9);
// Cell 108, four columns to the left of kHere and three rows below it.
constexpr int kTarget = cell(8, 6);

class HazardsTest : public DeviceBattleTest {};

TEST_F(HazardsTest, APortalSendsTheHeroStandingOnItToItsTargetAndLetsEnemiesPass) {
    lay<ChuanSongMen>(record(kPortal, {kHere}, {{"posNo", kTarget}}));
    // The enemy shares the portal's cell with the hero, so both are there to be taken.
    NorEnemy& crab = spawn(1, 2, kHere);
    standHeroOn(kHere);
    seconds(0.5);
    EXPECT_EQ(hero()._posNo, kTarget);
    EXPECT_NE(job(crab), "chuanSong");
}

TEST_F(HazardsTest, ABlackHoleSwallowsOneActorAnEnemyNearItsCentreBeforeTheHero) {
    struct Case {
        eng::Vec2 enemyOffset;
        bool heroInCell;
        const char* swallowed;  // "enemy", "hero" or "none"
    };
    // An enemy 30 from the centre is too far out, so nobody goes unless the hero is there too. At
    // 5 from the centre the enemy goes first, although the hero is in the cell as well.
    const Case cases[] = {{{30.0f, 0.0f}, false, "none"}, {{30.0f, 0.0f}, true, "hero"}, {{0.0f, 5.0f}, true, "enemy"}};
    for (const Case& c : cases) {
        enterLevel(3);
        DevourDevice& hole = lay<DevourDevice>(record(kBlackHole, {kHere}));
        // Kept because the hole may be gone by the end, when it is looked up by id.
        const int holeId = hole._objectId;
        // Parks the hero on another cell of the top road, so it takes part only in the cases that
        // bring it back.
        standHeroOn(cell(8, 9));
        NorEnemy& crab = spawn(1, 2, kHere);
        crab._node->setPosition(g_supFunction->getCenterPointByNo(kHere) + c.enemyOffset);
        // Anywhere in the cell, and in the same check as the enemy.
        if (c.heroInCell) hero()._node->setPosition(g_supFunction->getCenterPointByNo(kHere) + eng::Vec2{40.0f, 40.0f});
        frames(7);  // a granted frame comes within 5, and the swallow begins on the next
        const std::string swallowed = job(crab) == "devour" ? "enemy" : job(hero()) == "devour" ? "hero" : "none";
        EXPECT_EQ(swallowed, c.swallowed) << c.swallowed;
        // The hole is used up by a swallow and stays if it took no one.
        EXPECT_EQ(findLive<DevourDevice>(PoolId::envdec, holeId) == nullptr, swallowed != "none");
    }
}

TEST_F(HazardsTest, ASpringThrowsWhoeverStandsOnItThenBouncesAndRecharges) {
    ThrowDevice& spring = lay<ThrowDevice>(record(kSpring, {kHere}, {{"posNo", kTarget}}));
    EXPECT_EQ(spring._dir, Direction::Down);
    EXPECT_EQ(spring._skillState, SkillState::ready);
    // This runs one frame, which is enough to set the trigger; the throw itself follows within the
    // next quarter second.
    standHeroOn(kHere);
    EXPECT_TRUE(spring._hasTrigger);
    seconds(0.25);
    EXPECT_EQ(job(hero()), "catapult");
    // The spring goes from ready to none during the throw, then to onCD after the bounce, and back
    // to ready.
    EXPECT_EQ(spring._skillState, SkillState::none);
    seconds(1.0);
    EXPECT_EQ(spring._skillState, SkillState::onCD);
    seconds(4.0);  // its recharge
    EXPECT_EQ(spring._skillState, SkillState::ready);
}

TEST_F(HazardsTest, ASpringAimedAtItsOwnCellIsReportedAndNeverArms) {
    // Capturing has to begin before the spring is laid, because the report is written while it is
    // being made.
    testing::internal::CaptureStderr();
    ThrowDevice& spring = lay<ThrowDevice>(record(kSpring, {kHere}, {{"posNo", kHere}}));
    const std::string report = testing::internal::GetCapturedStderr();
    // 500 is the tile id that record() gives when none is passed.
    EXPECT_NE(report.find("level 3: spring tile 500 aims at its own cell 172"), std::string::npos) << report;
    standHeroOn(kHere);
    // Twice the quarter second in which a working spring has thrown the hero.
    seconds(0.5);
    EXPECT_NE(job(hero()), "catapult");
    EXPECT_EQ(spring._skillState, SkillState::none);
}

TEST_F(HazardsTest, ACrusherHitsTheLivingHeroOncePerPress) {
    lay<YazhaDevice>(record(kCrusher, {kHere}));
    standHeroOn(kHere);
    const auto hp = [this] { return hero().getStatus(StatusSlot::curHp).asNumber(); };
    const double full = hp();
    seconds(3.6);  // the first press comes after 3 s and lasts 0.5 s
    // The press lasts about 30 frames with the hero under it the whole time, yet takes 40 points
    // once, not once per frame.
    EXPECT_EQ(hp(), full - 40.0);
    seconds(3.5);
    EXPECT_EQ(hp(), full - 80.0);
    // The hero stays in the cell and only its flag changes, so the unchanged hit points show that
    // the press passes over a fallen hero.
    hero()._hasLive = false;
    seconds(3.5);
    EXPECT_EQ(hp(), full - 80.0);
}

}  // namespace
}  // namespace device_test
