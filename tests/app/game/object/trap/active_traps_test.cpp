// The lure's timeline and search, and the screen bomb's show: the forced pause, the kill of every enemy whatever
// holds it, and the pause a player held before it.
#include <gtest/gtest.h>

#include "app/game/object/trap/delayed_sounder.h"
#include "app/game/object/trap/powder_keg.h"
#include "engine/scene/sprite.h"
#include "trap_battle.h"

namespace trap_test {
namespace {

constexpr int kLure = 9;
constexpr float kStep = 1.0f / 60.0f;

class ActiveTrapsTest : public TrapBattleTest {
protected:
    DelayedSounder& lure(double delay, double duration, int cell = 15) {
        Value record = creation(kLure, 1, cell);
        record["properties"]["data"].set("delay", delay);
        record["properties"]["data"].set("duration", duration);
        return lay<DelayedSounder>(record);
    }
    PowderKeg& bomb() { return dynamic_cast<PowderKeg&>(*make("powderkeg")); }
    // A running battle with its HUD, which the bomb lies on.
    void startWithHud() {
        enterOnRoad();
        installHud();
    }
};

TEST_F(ActiveTrapsTest, ALureWithoutDurationSoundsThenMakesItsPulseAndGoesOnTheNextUpdate) {
    enterOnRoad();
    DelayedSounder& trap = lure(0.0, 0.0);
    EXPECT_FALSE(trap._ring->isVisible());
    trap.update(kStep);
    EXPECT_TRUE(trap._triggered);
    EXPECT_TRUE(trap._ring->isVisible());
    EXPECT_EQ(trap._pulse, nullptr);
    EXPECT_TRUE(trap._isLive);
    trap.update(kStep);
    EXPECT_NE(trap._pulse, nullptr);
    EXPECT_FALSE(trap._isLive);
}

TEST_F(ActiveTrapsTest, TheLureDrawsOnlyChasingGroundEnemiesThatAreFreeAndWithinRange) {
    enterOnRoad();
    NorEnemy& chaser = sturdy(15);
    NorEnemy& flier = sturdy(15);
    flier._spaceZ.ground = false;
    NorEnemy& struggler = sturdy(15);
    struggler.setStatus(StatusSlot::inStruggle, true, true);
    NorEnemy& charmed = sturdy(15);
    charmed.setStatus(StatusSlot::inSeduce, true);
    NorEnemy& far = sturdy(15, {260.0f, 0.0f});
    frames(1);  // the chase begins
    DelayedSounder& trap = lure(0.0, 5.0);
    trap.update(kStep);
    trap.onAttack();
    EXPECT_TRUE(waiting(chaser, "seduce"));
    for (const NorEnemy* passed : {&flier, &struggler, &charmed, &far}) EXPECT_FALSE(waiting(*passed, "seduce"));
}

TEST_F(ActiveTrapsTest, UndoingASoundingLureTakesItsRingsOffWithinAFifthOfASecondAndFreesTheLured) {
    enterOnRoad();
    NorEnemy& chaser = sturdy(15, {60.0f, 0.0f});
    DelayedSounder& trap = lure(0.0, 10.0);
    model().addRevocationBuild(GameModel::BagEntry{kLure, 1}, 15, trap._objectId);
    play(0.5);
    ASSERT_EQ(status(chaser, StatusSlot::curJob), "seduce");
    ASSERT_NE(trap._pulse, nullptr);
    // The undone lure is freed by the registry; its rings outlive it only in these handles.
    const std::shared_ptr<eng::Sprite> ring = trap._ring;
    const std::shared_ptr<eng::Sprite> pulse = trap._pulse;
    model().RevocationBuild();
    EXPECT_EQ(trap._sound, std::nullopt);
    play(0.2);
    EXPECT_EQ(ring->getParent(), nullptr);
    EXPECT_EQ(pulse->getParent(), nullptr);
    EXPECT_NE(status(chaser, StatusSlot::curJob), "seduce");
}

// The lure posts to the enemies it finds and may be gone before they decide: by its own end in the same update, or
// by its undo between two frames. The walk then ends at once and the chase goes on.
TEST_F(ActiveTrapsTest, AnEnemyLuredByALureGoneBeforeItDecidesGoesBackToItsChase) {
    for (const bool undo : {false, true}) {
        enterOnRoad();
        NorEnemy& chaser = sturdy(15, {60.0f, 0.0f});
        frames(1);  // the chase begins
        DelayedSounder& trap = lure(0.0, undo ? 10.0 : 0.0);
        if (undo) model().addRevocationBuild(GameModel::BagEntry{kLure, 1}, 15, trap._objectId);
        trap.update(kStep);
        trap.onAttack();
        ASSERT_TRUE(waiting(chaser, "seduce")) << undo;
        if (undo) {
            model().RevocationBuild();
        } else {
            trap.update(kStep);
        }
        ASSERT_FALSE(trap._isLive) << undo;
        frames(3);
        EXPECT_EQ(status(chaser, StatusSlot::curJob), "chase") << undo;
        EXPECT_FALSE(chaser.getStatus(StatusSlot::inSeduce).truthy()) << undo;
    }
}

// Enemies the bomb must kill though another state holds them.
TEST_F(ActiveTrapsTest, TheBombKillsEveryEnemyWhateverHoldsItAndTheBattleRunsAgain) {
    startWithHud();
    NorEnemy& walking = sturdy(15);
    NorEnemy& burning = sturdy(16);
    NorEnemy& held = sturdy(17);
    NorEnemy& thrown = sturdy(14);
    post(burning, "devour", "DevourCtrl", record({{"type", 1}}));
    post(held, "imprison", "ImprisonCtrl", record({{"time", 10}}));
    post(thrown, "catapult", "ThrowCtrl", record({{"tNo", 8}}));
    frames(2);
    PowderKeg& keg = bomb();
    EXPECT_EQ(g_powderKeg, &keg);
    EXPECT_TRUE(model()._gameIsPause);
    play(1.5 + 0.8 + 0.02);
    for (const NorEnemy* enemy : {&walking, &burning, &held, &thrown}) {
        EXPECT_LE(hp(*enemy), 0.0);
        EXPECT_TRUE(model()._gameIsPause);
    }
    play(0.15);
    EXPECT_FALSE(model()._gameIsPause);
    EXPECT_EQ(g_powderKeg, nullptr);
    play(3.0);
    EXPECT_EQ(g_objectCenter->liveCount(PoolId::enemy), 0);
}

TEST_F(ActiveTrapsTest, ABattlePausedBeforeTheBombStaysPausedAfterIt) {
    startWithHud();
    ctrl().pause();
    bomb();
    play(2.5);
    EXPECT_EQ(g_powderKeg, nullptr);
    EXPECT_TRUE(model()._gameIsPause);
    ctrl().resume();
    EXPECT_FALSE(model()._gameIsPause);
}

TEST_F(ActiveTrapsTest, TheMissileTurnsToItsHeadingOnPausedFrames) {
    startWithHud();
    PowderKeg& keg = bomb();
    play(0.3);
    ASSERT_NE(keg._missile, nullptr);
    // Rising to the right early in its arc: pointing up and right, clockwise from up.
    EXPECT_GT(keg._missile->getRotation(), 0.0f);
    EXPECT_LT(keg._missile->getRotation(), 90.0f);
    play(1.0);
    EXPECT_GT(keg._missile->getRotation(), 90.0f);
}

}  // namespace
}  // namespace trap_test
