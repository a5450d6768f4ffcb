// A small battle on fixture level 1: three enemies chase the hero, who walks off along the road; each bites when it
// reaches the hero's cell, and the level is left without enemies.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/game/ctrl/state/chase_ctrl.h"
#include "app/game/ctrl/state/walk_battle.h"

namespace walk_test {
namespace {

TEST_F(WalkBattleTest, ThreeChasersFollowTheWalkingHeroAndBiteItDown) {
    _world->eng::Layer::onEnter();
    const int live = model()._liveEnemyCount;
    const int lair = farthestRoad(hero().getPosition());
    std::vector<NorEnemy*> chasers;
    for (const int kind : {1, 3, 6}) chasers.push_back(&spawn(kind, 1, lair));
    std::map<NorEnemy*, int> ids;
    for (NorEnemy* e : chasers) ids[e] = e->_objectId;
    const double hp = hero().getStatus(StatusSlot::curHp).asNumber();
    double bitten = 0.0;
    std::set<NorEnemy*> bit;
    const auto step = [&] {
        frames(1);
        runActions(1.0f / 60.0f);
        for (NorEnemy* e : chasers) {
            if (!enemyLives(ids.at(e))) continue;  // destroyed by the registry: its pointer is stale
            if (bit.count(e) || cellOf(e->getPosition()) != cellOf(hero().getPosition())) continue;
            bit.insert(e);
            const double damage = e->getStatus(StatusSlot::curDamage).asNumber();
            bitten += damage;
            Value data = Value::newTable();
            data.set("tobj", hero()._objectId);
            data.set("damage", damage);
            post(*e, "attack", "AttackCtrl", data);
        }
    };
    for (int i = 0; i < 30; ++i) step();
    // The hero walks toward its chasers' side of the road; they plan their way to where it goes.
    const int meeting = neighbour(cellOf(hero().getPosition()), 1, 0);
    ASSERT_TRUE(road(meeting));
    Value walk = Value::newTable();
    walk.set("destination", point(centre(meeting)));
    walk.set("moveType", "run");
    post(hero(), "goToPos", "GoToPosCtrl", walk);
    for (int i = 0; i < 60 * 30 && bit.size() < chasers.size(); ++i) step();
    for (int i = 0; i < 30; ++i) step();
    EXPECT_EQ(bit.size(), chasers.size());
    EXPECT_GT(bitten, 0.0);
    EXPECT_DOUBLE_EQ(hero().getStatus(StatusSlot::curHp).asNumber(), hp - bitten);
    EXPECT_EQ(model()._liveEnemyCount, live);
    for (NorEnemy* e : chasers) EXPECT_FALSE(enemyLives(ids.at(e)));
}

}  // namespace
}  // namespace walk_test
