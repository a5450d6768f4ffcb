// Every way an enemy leaves the battle counts it out of the level exactly once: the stage waits for the live count
// to reach 0 exactly, so a way that forgot it would hold the battle for ever, and one that counted twice as well.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/game/manager/damage_mgr.h"
#include "app/game/object/environment_device/devour_device.h"
#include "app/game/object/environment_device/yazha_device.h"
#include "app/game/object/tower/bridge_ta.h"
#include "device_battle.h"

namespace device_test {
namespace {

// Column 8 runs down from the top road; column 9 beside it is water.
constexpr int kRoad = cell(8, 6);
// Right next to the road cell: kRoad is 8 + 5 * 20 = 108 and this is 109. A push to the right from
// the road therefore ends in the water.
constexpr int kSea = cell(9, 6);
// The tower row of the plank, used with level 1.
constexpr int kPlank = 4;

// Adds short helpers that queue a state on an actor's logic controller. The state is only waiting
// after the call; the frames run later carry it out.
class CountingOutTest : public DeviceBattleTest {
protected:
    void SetUp() override {
        // The class registry is shared and outlives a single test, while SetUp runs before each
        // one, so the class is registered only if it is not there yet. This comes before the base
        // SetUp, which already starts a battle.
        if (!ObjectCenter::classes().hasClass("BridgeTa")) {
            ObjectCenter::classes().registerClass("BridgeTa", [] { return std::make_unique<BridgeTa>(); });
        }
        DeviceBattleTest::SetUp();
    }
    // The default table is made anew for each call, so no two states share their data.
    static void post(Object& actor, const char* state, const char* cls, Value data = Value::newTable()) {
        actor._logicCtrl->addWaitStatus(createStateData(state, cls, std::move(data)));
    }
    static Value with(std::initializer_list<std::pair<const char*, Value>> fields) {
        Value table = Value::newTable();
        for (const auto& [key, value] : fields) table.set(key, value);
        return table;
    }
    // Without a type the state gets an empty table, which covers a death that names no cause.
    static void die(Object& enemy, std::optional<DamageType> type) {
        post(enemy, "death", "DeathCtrl", type ? with({{"type", enumValue(*type)}}) : Value::newTable());
    }
    // Both leaps aim at the same water cell. Only the flag differs: a leap meant for the sea, or
    // an ordinary one that happens to come down off the road.
    static void leap(Object& enemy, bool intoSea) {
        post(enemy, "jump", "JumpCtrl",
             with({{"target", point(g_supFunction->getCenterPointByNo(kSea))}, {"jumpInSea", intoSea}}));
    }
    // Not static like the others, because it needs the id of this battle's hero.
    void bite(Object& enemy) { post(enemy, "attack", "AttackCtrl", with({{"tobj", hero()._objectId}, {"damage", 1}})); }
};

TEST_F(CountingOutTest, EveryWayOutOfTheBattleCountsTheEnemyOutOnce) {
    struct Way {
        const char* name;
        std::function<void(NorEnemy&)> leave;
    };
    const Way ways[] = {
        {"death", [](NorEnemy& e) { die(e, std::nullopt); }},
        {"death in a devouring trap", [](NorEnemy& e) { die(e, DamageType::DevourTrap); }},
        {"death in a devouring device", [](NorEnemy& e) { die(e, DamageType::DevourDevice); }},
        {"death in the sea", [](NorEnemy& e) { die(e, DamageType::InSea); }},
        {"death on spike weed", [](NorEnemy& e) { die(e, DamageType::SpikeWeed); }},
        {"death on a pins floor", [](NorEnemy& e) { die(e, DamageType::PinsFloor); }},
        {"death by the revival blast", [](NorEnemy& e) { die(e, DamageType::Reborn); }},
        {"the screen bomb's blow",
         [](NorEnemy& e) { g_damageMgr->onDamage(&e, nullptr, 999999999, DamageType::DevourTrap); }},
        {"a bite", [this](NorEnemy& e) { bite(e); }},
        {"a bite on a fallen hero",
         [this](NorEnemy& e) {
             // The hero is marked fallen before the bite is queued, so the attack runs its whole
             // course against a hero that is no longer alive. The end of the loop sets the flag
             // back.
             hero()._hasLive = false;
             bite(e);
         }},
        {"swallowed by fire",
         [](NorEnemy& e) {
             post(e, "devour", "DevourCtrl", with({{"type", 1}}));
         }},
        {"swallowed by water",
         [](NorEnemy& e) {
             post(e, "devour", "DevourCtrl", with({{"type", 2}}));
         }},
        {"dropped from a bridge", [](NorEnemy& e) { post(e, "devour", "DevourCtrl"); }},
        {"a black hole", [](NorEnemy&) { lay<DevourDevice>(record(kBlackHole, {kRoad})); }},
        {"a crusher",
         [](NorEnemy& e) {
             // With one hit point left the first press is enough to kill. That press comes about 3
             // s after the crusher is laid, well inside the 6 s waited below.
             e.setStatus(StatusSlot::curHp, 1, true);
             lay<YazhaDevice>(record(kCrusher, {kRoad}));
         }},
        {"drowned under an undone plank",
         [](NorEnemy& e) {
             // The order matters: the plank is built over the water, the enemy is put on it and
             // filed in its cell, and only then does the plank go. An enemy not yet filed there
             // would not be found by cell.
             Value plank = g_configCenter->getTowerData(kPlank, 1);
             plank.set("pos", point(g_supFunction->getCenterPointByNo(kSea)));
             Base* built = g_objectCenter->create(TypeInfo::get(plank["properties"]["name"].asString()), plank);
             place(e, kSea);
             e.update(0.0f);  // files it in the plank's cell
             static_cast<Object*>(built)->die();
         }},
        {"pushed into the sea",
         [](NorEnemy& e) {
             // Right leads from column 8 to column 9, the water.
             post(e, "push", "PushCtrl", with({{"dir", enumValue(Direction::Right)}}));
         }},
        {"a leap into the sea", [](NorEnemy& e) { leap(e, true); }},
        {"a leap that lands off the road", [](NorEnemy& e) { leap(e, false); }},
        {"a throw that lands in the sea",
         [](NorEnemy& e) {
             post(e, "catapult", "ThrowCtrl", with({{"tNo", kSea}}));
         }},
    };
    for (const Way& way : ways) {
        // A new battle for each way, so no leftover device, body or count reaches the next one.
        enterLevel(3);
        // The pushes, leaps and throws mean what their names say only while the map has road and
        // water in these two cells, so a changed map stops the test here.
        ASSERT_TRUE(road(kRoad));
        ASSERT_FALSE(road(kSea));
        NorEnemy& enemy = spawn(1, 2, kRoad);
        enemy._logicCtrl->_waitQueue.clear();  // it stays where it is rather than chase
        // Copied now, because the enemy is destroyed during the wait and the reference must not be
        // used after it.
        const int enemyId = enemy._objectId;
        // Both counts are read after the spawn and so include this enemy. From a live count of 1,
        // a correct exit gives 0, a forgotten one leaves 1 and a double one gives -1.
        const int live = model()._liveEnemyCount;
        const int remain = model()._lvRemainEnemyCount;
        way.leave(enemy);
        // Long enough for every death to play out and the registry to sweep the body away.
        seconds(6.0);
        EXPECT_FALSE(enemyLives(enemyId)) << way.name;
        EXPECT_EQ(model()._liveEnemyCount, live - 1) << way.name;
        EXPECT_EQ(model()._lvRemainEnemyCount, remain - 1) << way.name;
        // Undoes the case of the fallen hero.
        hero()._hasLive = true;
    }
}

}  // namespace
}  // namespace device_test
