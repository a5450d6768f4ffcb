// Small levels each held by one tower its map places: the punch knocks a crab into the sea, the hook pulls one onto
// the road, the fan holds a wave back, the frost beam slows an octopus and the flame burns one. Each is judged from
// the battle's state and tallies.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/game/ctrl/state/forced_moves.h"
#include "app/game/game_ctrl.h"
#include "app/game/skill/skill_base.h"
#include "app/game/skill/tower_kinds_battle.h"

namespace skill_test {
namespace {

constexpr int kDrownedTally = 21;
constexpr int kKilledTally = 11;

class TowerKindsScenarioTest : public TowerKindsTest {
protected:
    // One frame of a player who starts the battle out of its opening pause.
    void step() {
        if (model()._gameIsPause) ctrl().resume();
        play(1);
    }
    // Frames until the battle is decided, at most that many seconds.
    void playOut(double seconds) {
        for (int i = 0; i < seconds * 60 && ctrl().result() == GameCtrl::Result::running; ++i) step();
    }
    NorEnemy* firstEnemy() {
        for (const auto& [item, object] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
            if (object->_isLive) return static_cast<NorEnemy*>(&*object);
        }
        return nullptr;
    }
    int tally(int key) { return model()._achieveData[key]; }
    double heroHp() { return hero().getStatus(StatusSlot::curHp).asNumber(); }
};

TEST_F(TowerKindsScenarioTest, ThePunchKnocksACrabIntoTheSea) {
    open(1);
    const double hp = heroHp();
    playOut(60);
    EXPECT_EQ(tally(kDrownedTally), 1);
    EXPECT_EQ(tally(kKilledTally), 1);
    EXPECT_DOUBLE_EQ(heroHp(), hp);
    EXPECT_EQ(ctrl().result(), GameCtrl::Result::won);
}

TEST_F(TowerKindsScenarioTest, TheHookPullsACrabOntoTheRoadInFrontOfIt) {
    open(2);
    NorEnemy* crab = nullptr;
    for (int i = 0; i < 60 * 30 && (crab == nullptr || job<PullCtrl>(*crab) == nullptr); ++i) {
        step();
        if (crab == nullptr) crab = firstEnemy();
    }
    ASSERT_NE(crab, nullptr);
    ASSERT_NE(job<PullCtrl>(*crab), nullptr);
    const eng::Vec2 drop = job<PullCtrl>(*crab)->_dropPoint;
    const int id = crab->_objectId;
    for (int i = 0; i < 60 && job<PullCtrl>(*crab) != nullptr; ++i) step();
    ASSERT_TRUE(enemyLives(id));
    EXPECT_LT(crab->getPosition().distance(drop), 8.0f);
    EXPECT_TRUE(road(cellOf(drop)));
    EXPECT_EQ(tally(kDrownedTally), 0);
}

TEST_F(TowerKindsScenarioTest, TheFanHoldsAWaveBackFromTheHero) {
    open(3);
    const double hp = heroHp();
    const TowerBase& fan = *static_cast<TowerBase*>(model()._towerList.begin()->second);
    const double stripEnd = fan.getPosition().x - static_cast<SkillBase&>(*fan._skill)._attackRange;
    for (int i = 0; i < 60 * 30; ++i) step();
    EXPECT_EQ(model()._liveEnemyCount, 3);
    for (const auto& [item, object] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
        EXPECT_LT(static_cast<const Object&>(*object).getPosition().x, stripEnd + 48.0);
    }
    EXPECT_DOUBLE_EQ(heroHp(), hp);
    EXPECT_EQ(ctrl().result(), GameCtrl::Result::running);
}

TEST_F(TowerKindsScenarioTest, TheFrostBeamSlowsAnOctopusToTheFloorAndWearsItDown) {
    open(4);
    const double hp = heroHp();
    NorEnemy* octopus = nullptr;
    for (int i = 0; i < 60 * 30 && (octopus == nullptr || frost(*octopus) == 0); ++i) {
        step();
        if (octopus == nullptr) octopus = firstEnemy();
    }
    ASSERT_NE(octopus, nullptr);
    ASSERT_EQ(frost(*octopus), 1);
    step();
    const double slow = octopus->getStatus(StatusSlot::inFrozenLaser)["value"].asNumber();
    EXPECT_DOUBLE_EQ(speed(*octopus), std::max(unslowed(*octopus) - slow, 40.0));
    playOut(60);
    EXPECT_EQ(tally(kKilledTally), 1);
    EXPECT_DOUBLE_EQ(heroHp(), hp);
    EXPECT_EQ(ctrl().result(), GameCtrl::Result::won);
}

TEST_F(TowerKindsScenarioTest, TheFlameBurnsAnOctopusBeforeItReachesTheHero) {
    open(5);
    const double hp = heroHp();
    playOut(60);
    EXPECT_EQ(tally(kKilledTally), 1);
    EXPECT_EQ(tally(kDrownedTally), 0);
    EXPECT_DOUBLE_EQ(heroHp(), hp);
    EXPECT_EQ(ctrl().result(), GameCtrl::Result::won);
}

}  // namespace
}  // namespace skill_test
