// A small level defended by the towers its map places: a cannon above a straight road and a sound-wave tower below
// it hold off a wave of octopuses, sharks and a crab before any of them reaches the hero.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "app/game/game_ctrl.h"
#include "app/game/object/actor/actor_battle.h"
#include "app/game/skill/skill_battle.h"

namespace skill_test {
namespace {

class TowerDefenceScenarioTest : public actor_test::ActorBattleTest {
protected:
    void SetUp() override {
        registerSkillsAndTowers();
        ActorBattleTest::SetUp();
        install(LangConfig::kChinese, {std::string(FZ_TEST_FIXTURES) + "/levels/towers", FZ_SOURCE_DIR});
        enter(1);
        installHud();
        ctrl().start();
        _world->eng::Layer::onEnter();
    }
};

TEST_F(TowerDefenceScenarioTest, EveryEnemyDiesBeforeItCouldReachTheHero) {
    ASSERT_EQ(model()._towerList.size(), 2u);
    const double hp = hero().getStatus(StatusSlot::curHp).asNumber();
    const int waveSize = model()._lvEnemyCount;
    ASSERT_EQ(waveSize, 5);
    struct Seen {
        double spawned = 0.0;
        double arrival = 0.0;  // when it would stand on the hero if nothing stopped it
        double died = -1.0;
    };
    std::map<int, Seen> seen;
    std::set<std::string> shells;
    double slowest = 0.0;
    const auto watch = [&] {
        const double now = model()._gameTime;
        for (const auto& [item, made] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
            const auto& enemy = static_cast<const Object&>(*made);
            auto [entry, isNew] = seen.try_emplace(enemy._objectId);
            if (isNew) {
                // The road runs straight from the spawn point to the hero, walked at the record's running speed.
                const double speed = enemy.getPropValue("run").asNumber();
                entry->second.spawned = now;
                entry->second.arrival = now + enemy.getPosition().distance(hero().getPosition()) / speed;
                slowest = std::max(slowest, entry->second.arrival);
            }
            if (!enemy._isLive && entry->second.died < 0.0) entry->second.died = now;
        }
        for (auto& [id, entry] : seen) {
            if (entry.died < 0.0 && !enemyLives(id)) entry.died = now;
        }
        for (const auto& [item, made] : g_objectCenter->pool(PoolId::trap).pair_iter()) {
            shells.insert(std::string(made->_typeinfo->key()));
        }
    };
    // Until every enemy could have reached the hero, and the second the stage runner takes to call the win.
    for (int frame = 0;
         frame < 60 * 120 && (seen.size() < static_cast<std::size_t>(waveSize) || model()._gameTime < slowest + 1.5);
         ++frame) {
        // The player starts the battle out of the first stage's opening pause.
        if (model()._gameIsPause) ctrl().resume();
        frames(1);
        runActions(1.0f / 60.0f);
        watch();
    }
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(waveSize));
    for (const auto& [id, entry] : seen) {
        EXPECT_GE(entry.died, 0.0) << "enemy " << id;
        EXPECT_LT(entry.died, entry.arrival) << "enemy " << id;
    }
    EXPECT_EQ(hero().getStatus(StatusSlot::curHp).asNumber(), hp);
    EXPECT_EQ(model()._liveEnemyCount, 0);
    EXPECT_TRUE(shells.contains("xptBullet"));
    EXPECT_TRUE(shells.contains("ybtBullet"));
    EXPECT_EQ(ctrl().result(), GameCtrl::Result::won);
}

}  // namespace
}  // namespace skill_test
