// The cooldown floor traps: the fire trap burns whoever reaches its centre, the spikes strike once per cooldown and
// wound 0.2 s later.
#include <gtest/gtest.h>

#include "app/game/center/dec_frame_center.h"
#include "app/game/object/trap/devour_trap.h"
#include "app/game/object/trap/spike_weed.h"
#include "trap_battle.h"

namespace trap_test {
namespace {

constexpr int kFire = 12, kSpikes = 8;

class CooldownTrapsTest : public TrapBattleTest {
protected:
    // A trap that searches on every frame, so a test need not wait for its turn.
    template <class Trap>
    Trap& always(int trapId, int cell) {
        Trap& trap = lay<Trap>(trapId, 1, cell);
        // The frame centre knows the trap by its object id, which exists only once the trap is
        // laid, so the removal comes second.
        g_decFrameCenter->decObj(trap._objectId);
        return trap;
    }
};

TEST_F(CooldownTrapsTest, TheFireTrapBurnsEveryEnemyAtItsCentreAndCoolsDownOnce) {
    enterOnRoad();
    NorEnemy& first = sturdy(15);
    // The reach is measured on each axis and ends short of 20: (19, -19) is about 27 away in a
    // straight line and still burns, while (20, 0) does not.
    NorEnemy& second = sturdy(15, {19.0f, -19.0f});
    NorEnemy& aside = sturdy(15, {20.0f, 0.0f});
    auto& fire = always<DevourTrap>(kFire, 15);
    // The trap is updated alone, not through a director's frame, so the packets it posts are still
    // in the enemies' queues when waiting() looks.
    fire.update(1.0f / 60.0f);
    EXPECT_EQ(fire._state, SkillState::onCD);
    EXPECT_TRUE(fire._indicator->isShown());
    EXPECT_TRUE(waiting(first, "devour"));
    EXPECT_TRUE(waiting(second, "devour"));
    EXPECT_FALSE(waiting(aside, "devour"));
}

TEST_F(CooldownTrapsTest, TheFireTrapSearchesOnTheUpdateItsCooldownEnds) {
    enterOnRoad();
    auto& fire = always<DevourTrap>(kFire, 15);
    fire._state = SkillState::onCD;
    // One millisecond short of the end, so the 1/60 s of the next frame completes the cooldown.
    // With nobody on the cell the search finds nothing and the trap stays in onAttack.
    fire._cdTime = fire._cd - 0.001;
    frames(1);
    EXPECT_EQ(fire._state, SkillState::onAttack);
    EXPECT_FALSE(fire._indicator->isShown());
    fire._state = SkillState::onCD;
    fire._cdTime = fire._cd - 0.001;
    sturdy(15);
    frames(1);
    EXPECT_EQ(fire._state, SkillState::onCD);
    // With an enemy there the same frame ends one cooldown, burns and begins the next, which
    // starts from exactly zero with no time carried over.
    EXPECT_DOUBLE_EQ(fire._cdTime, 0.0);
}

TEST_F(CooldownTrapsTest, TheFireTrapsCooldownEmptiesItsIndicator) {
    enterOnRoad();
    auto& fire = always<DevourTrap>(kFire, 15);
    fire._state = SkillState::onCD;
    fire._indicator->show(true);
    // The indicator shows the share still to wait, 100 * (1 - _cdTime / _cd): a quarter of the
    // cooldown gone leaves 75.
    for (const auto& [elapsed, shown] : {std::pair{0.0, 100.0f}, {0.25, 75.0f}, {0.5, 50.0f}}) {
        fire._cdTime = elapsed * fire._cd;
        frames(1);
        EXPECT_NEAR(fire._indicator->percentage(), shown, 1e-3) << elapsed;
    }
}

TEST_F(CooldownTrapsTest, TheSpikesStrikeTheEnemiesAtTheirCentreOncePerCooldownAndWoundThemLater) {
    enterOnRoad();
    NorEnemy& caught = sturdy(15);
    auto& spikes = always<SpikeWeed>(kSpikes, 15);
    const double full = hp(caught);
    frames(1);
    EXPECT_EQ(spikes._state, SkillState::none);
    // The strike notes its victims by object id and wounds them from that list later, so an enemy
    // arriving in between is not hurt.
    EXPECT_EQ(spikes._strikeList, (std::vector<int>{caught._objectId}));
    NorEnemy& late = sturdy(15);
    // 0.15 s falls short of the 0.2 s delay and the next 0.1 s passes it, so the wound has to land
    // between the two checks.
    play(0.15);
    EXPECT_DOUBLE_EQ(hp(caught), full);
    play(0.1);
    EXPECT_DOUBLE_EQ(hp(caught), full - spikes._attack);
    EXPECT_DOUBLE_EQ(hp(late), full);
    EXPECT_TRUE(spikes._strikeList.empty());
    play(0.45);
    EXPECT_EQ(spikes._state, SkillState::onCD);
    EXPECT_TRUE(spikes._indicator->isShown());
    // Armed again, and already striking the enemies still about.
    play(spikes._attackCd + 0.05);
    EXPECT_NE(spikes._state, SkillState::onCD);
}

TEST_F(CooldownTrapsTest, TheSpikesPassOverStrugglingAndAirborneEnemiesAndKillWithTheirOwnDeath) {
    enterOnRoad();
    NorEnemy& struggler = sturdy(15);
    struggler.setStatus(StatusSlot::inStruggle, true, true);
    NorEnemy& flier = sturdy(15);
    flier._spaceZ.ground = false;
    auto& spikes = always<SpikeWeed>(kSpikes, 15);
    frames(1);
    // Neither enemy counts as a target, so the trap stays armed and its cooldown is not spent on
    // them.
    EXPECT_EQ(spikes._state, SkillState::onAttack);
    NorEnemy& weak = sturdy(15);
    // Health equal to the attack is the boundary case: a wound that leaves exactly zero kills.
    weak.setStatus(StatusSlot::curHp, spikes._attack, true);
    frames(2);
    // The death state is set at the strike, well before the wound is due; the death packet with
    // the damage type is looked for only after the delay has run out.
    EXPECT_EQ(status(weak, StatusSlot::curBehaviourState), "dead_dc");
    play(0.2);
    // Fatal on failure, because back() on an empty queue is undefined.
    ASSERT_FALSE(weak._logicCtrl->_waitQueue.empty());
    EXPECT_EQ(weak._logicCtrl->_waitQueue.back().data["type"].asNumber(), enumValue(DamageType::SpikeWeed));
}

}  // namespace
}  // namespace trap_test
