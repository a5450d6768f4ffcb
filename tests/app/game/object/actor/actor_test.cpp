// The hero and the enemies set up in a battle: the level look, the enemy index as enemies move, messages, the hero's
// start and hit points, and the end a hero's death brings.
#include <gtest/gtest.h>

#include "app/game/center/novice_guide_center.h"
#include "app/game/center/task_center.h"
#include "app/game/object/actor/actor_battle.h"
#include "app/game/object/roles/test_player.h"
#include "engine/scene/node.h"

namespace actor_test {
namespace {

// Checks body, scale and tint for three enemy ids over several levels. The skeleton name in each
// case serves as the label in failure messages, so a failing row can be told from the others.
TEST_F(ActorBattleTest, AnEnemyLooksItsLevel) {
    enterAndStart(1);
    struct Case {
        int id;
        int level;
        const char* skeleton;
        double scale;
        bool tinted;
    };
    // The rows show five looks that repeat with a tint. Level 5 wears look 5 untinted, while level
    // 7 wears look 2 (7 - 5) and level 10 look 5 (10 - 5), both tinted.
    const Case cases[] = {
        {6, 7, "skel_shayu_2.json", 1.15, true},   {6, 5, "skel_shayu_5.json", 1.22, false},
        {6, 10, "skel_shayu_5.json", 1.22, true},  {1, 1, "skel_jijuxie_1.json", 1.0, false},
        {3, 8, "skel_zhangyu_3.json", 1.06, true},
    };
    for (const Case& c : cases) {
        const NorEnemy& enemy = spawn(c.id, c.level, 8);
        const eng::Node& body = *enemy._skin->_body;
        // The body must be the skeleton node itself, because the scale and the colour below are
        // read from the body and have to describe what is drawn.
        EXPECT_EQ(&body, enemy._skin->_skeleton.get()) << c.skeleton;
        EXPECT_EQ(skeleton(enemy).getAnimationNames().empty(), false) << c.skeleton;
        EXPECT_NEAR(body.getScale(), c.scale, 1e-6) << c.skeleton << " level " << c.level;
        // Comparing two booleans makes the untinted rows fail on a stray tint, just as the tinted
        // rows fail on a missing one.
        EXPECT_EQ(body.getColor() == (eng::Color3B{255, 128, 128}), c.tinted) << c.skeleton << " level " << c.level;
    }
}

TEST_F(ActorBattleTest, AnEnemyIsSetUpToChaseTheHero) {
    enterAndStart(1);
    // Taken before the spawn, so the check holds however many enemies the level start has already
    // made.
    const int before = model()._liveEnemyCount;
    NorEnemy& crab = spawn(1, 2, 8);
    EXPECT_EQ(crab._group, Group::Enemy);
    EXPECT_EQ(crab._target, &hero());
    EXPECT_EQ(model()._liveEnemyCount, before + 1);
    EXPECT_EQ(model().queryEnemyByNo(8).count(crab._objectId), 1u);
    // Its controllers were made in its construction, before its own id.
    EXPECT_LT(crab._logicCtrl->_objectId, crab._objectId);
    EXPECT_LT(crab._behaviourListerner->_objectId, crab._objectId);
    // The expected numbers come from the same table row as the enemy (id 1, level 2), so changing
    // the balance of the table does not break the test.
    const Value record = g_configCenter->getEnemyData(1, 2);
    EXPECT_EQ(crab.getStatus(StatusSlot::curHp), record["properties"]["hp"]);
    EXPECT_EQ(crab.getStatus(StatusSlot::curDamage), record["properties"]["attack"]);
    ASSERT_NE(crab._hpListerner, nullptr);
    EXPECT_FALSE(crab._hpListerner->_hpProgressorBarBack->isVisible());
    EXPECT_EQ(playing(crab), "breath");
    // No frame has run since the spawn, so the chase is still waiting in the queue. The assertion
    // also guards the index 0 used below.
    ASSERT_EQ(crab._logicCtrl->_waitQueue.size(), 1u);
    // The chase names its target by object id, not by pointer.
    EXPECT_EQ(crab._logicCtrl->_waitQueue[0].data["target"].asNumber(), hero()._objectId);
    EXPECT_EQ(crab._logicCtrl->_waitQueue[0].data["moveType"].asString(), "run");
}

TEST_F(ActorBattleTest, TheEnemyIndexFollowsAnEnemyAcrossCellBorders) {
    enterAndStart(1);
    NorEnemy& crab = spawn(1, 1, 8);
    const eng::Vec2 centre = g_supFunction->getCenterPointByNo(8);
    // Moving the node does not touch the index; the enemy's update does. A shift of 20 stays
    // inside cell 8, so this first update must leave the entry alone.
    crab._node->setPosition(centre + eng::Vec2{20, 0});
    crab.update(1.0f / 60.0f);
    EXPECT_EQ(model().queryEnemyByNo(8).count(crab._objectId), 1u);
    // Now the border is crossed, and one update has to do three things: drop the entry of cell 8,
    // add one for cell 9 and renew the enemy's own cell number.
    crab._node->setPosition(g_supFunction->getCenterPointByNo(9));
    crab.update(1.0f / 60.0f);
    EXPECT_EQ(model().queryEnemyByNo(8).count(crab._objectId), 0u);
    EXPECT_EQ(model().queryEnemyByNo(9).count(crab._objectId), 1u);
    EXPECT_EQ(crab._posNo, 9);
    // A dead enemy's entry stays where it died; the readers skip it.
    crab.die();
    EXPECT_EQ(model().queryEnemyByNo(9).count(crab._objectId), 1u);
}

TEST_F(ActorBattleTest, OnlyRunAwayMessagesQueueAFlight) {
    enterAndStart(1);
    NorEnemy& shark = spawn(6, 1, 8);
    // Drops whatever the spawn queued, so that the sizes below count the messages sent here and
    // nothing else.
    shark._logicCtrl->_waitQueue.clear();
    shark.setMsg(EventType::DownFall, Value());
    EXPECT_TRUE(shark._logicCtrl->_waitQueue.empty());
    Value flight = Value::newTable();
    flight.set("dir", 1);
    shark.setMsg(EventType::RunAway, flight);
    // Sent twice on purpose: equal flights are not merged, so two messages give a queue of two.
    shark.setMsg(EventType::RunAway, flight);
    ASSERT_EQ(shark._logicCtrl->_waitQueue.size(), 2u);
    EXPECT_EQ(shark._logicCtrl->_waitQueue[1].className->key(), "RunAwayCtrl");
    // Read from the second entry, to show that the payload travels with each message.
    EXPECT_EQ(shark._logicCtrl->_waitQueue[1].data["dir"].asNumber(), 1);
}

TEST_F(ActorBattleTest, TheHeroStartsAtThePlayerObjectWithItsHitPoints) {
    // Entering and starting are separate calls here because the level's configuration has to be
    // changed between them; the start reads it.
    enter(1);
    g_noviceGuideCenter->_playerBehaviourStatus = 0;  // unbound by the first level's lesson
    // An empty value takes away the level's own hit points, so the hero falls back on those of its
    // player row, which the check below reads.
    g_configCenter->_mainData["main"][1].set("playerHP", Value());
    ctrl().start();
    EXPECT_EQ(hero()._group, Group::Player);
    // The start is the first object of the map's player layer. The expected point and cell are
    // worked out from it with the game's own helpers, so the test follows the map if the object is
    // moved.
    const Value& start = g_configCenter->_tiledDataHash["player"]["objects"][1];
    const eng::Vec2 at = g_supFunction->getTieldObjPos(TiledRect::of(start));
    EXPECT_EQ(hero().getPosition(), at);
    EXPECT_EQ(hero()._posNo, g_supFunction->getNoByPoint(at));
    EXPECT_EQ(hero().getStatus(StatusSlot::curHp).asNumber(),
              g_configCenter->getPlayerData(1)["properties"]["hp"].asNumber());
    EXPECT_EQ(playing(hero()), "breath_1");
    EXPECT_EQ(model()._behaviourActState, 1);
    EXPECT_EQ(model()._damageActState, 1);
    EXPECT_GT(hero()._curAniTime, 0.0);
}

TEST_F(ActorBattleTest, ALevelsOwnHitPointsStartTheHeroWithoutShowingTheBar) {
    enter(1);
    // Has to be set before the start, which gives the hero its hit points.
    g_configCenter->_mainData["main"][1].set("playerHP", 40);
    ctrl().start();
    EXPECT_EQ(hero().getStatus(StatusSlot::curHp).asNumber(), 40.0);
    const HpListener& bar = *hero()._hpListerner;
    EXPECT_FALSE(bar._hpProgressorBarBack->isVisible());
    // The bar's maximum stays the dress's.
    EXPECT_NEAR(bar._hpProgressor->getPercentage(), 40.0 / bar._maxHp * 100.0, 1e-4);
}

// A task center that reports a chosen number of stars. Its other overrides do nothing, so the star
// count is all it contributes to how the level ends.
struct Stars : TaskCenter {
    void start() override {}
    void openBoxOver() override {}
    Judged getXxNum() override { return {stars, {}}; }
    void clear() override {}
    int stars = 0;
};

// In a LimitLv level the stars decide: one star wins and none loses. In a NorLv level the hero's
// death loses even with three stars.
TEST_F(ActorBattleTest, TheHerosDeathEndsTheLevelByItsKind) {
    struct Case {
        LvType type;
        int stars;
        GameCtrl::Result result;
    };
    for (const Case& c :
         {Case{LvType::LimitLv, 1, GameCtrl::Result::won}, Case{LvType::LimitLv, 0, GameCtrl::Result::lost},
          Case{LvType::NorLv, 3, GameCtrl::Result::lost}}) {
        // Each case needs a new battle, since the hero's death has ended the one before.
        enterAndStart(1);
        Stars stars;
        stars.stars = c.stars;
        // Set after the start, and pointing at a local of this loop pass. It must be cleared at
        // the end of the pass, before that object is destroyed.
        g_taskCenter = &stars;
        model()._lvType = enumValue(c.type);
        hero().die();
        EXPECT_FALSE(hero()._hasLive);
        // The hero stays, so a revival can take it on again.
        EXPECT_TRUE(hero()._isLive);
        // Read straight after the death with no frame between, so the result has to be settled
        // within die() itself.
        EXPECT_EQ(ctrl().result(), c.result) << "stars " << c.stars;
        g_taskCenter = nullptr;
    }
}

}  // namespace
}  // namespace actor_test

namespace actor_test {
namespace {

// Every skeleton the actor tables name holds every animation the actors' behaviours play.
TEST_F(ActorBattleTest, EveryActorSkeletonHoldsEveryBehaviourAnimation) {
    // Kept by hand: a behaviour that plays a new animation needs its name added here, or the
    // skeletons are not checked for it.
    static const char* const kPlayed[] = {"breath",      "breath_1", "breath_2", "breath_3", "run", "walk",
                                          "hurt_1",      "hurt_2",   "nanshou",  "meihuo",   "tao", "jingkong_xiao",
                                          "jingkong_da", "tiao",     "tong",     "yiwen",    "la",  "dead_pt",
                                          "dead_dc",     "dead_ss",  "dead_td"};
    enter(1);
    std::vector<std::string> skeletons;
    const Value& common = g_configCenter->_commonData;
    // Three enemies with five looks each give 15 names, built like "skel_shayu_2".
    for (int id : {1, 3, 6}) {
        for (int step = 1; step <= 5; ++step) {
            skeletons.push_back("skel_" + std::string(common["Enemy"][id][step]["name"].asString()) + "_" +
                                std::to_string(step));
        }
    }
    // The dresses are counted up from 1 until a row is not a table, so a gap in the numbering
    // would end the list there.
    for (int dress = 1; common["Player"][dress].isTable(); ++dress) {
        skeletons.push_back("skel_" + std::string(common["Player"][dress]["name"].asString()));
    }
    for (const std::string& name : skeletons) {
        const auto skeleton = eng::SkeletonAnimation::createWithFile(name + ".json", name + ".atlas");
        // A skeleton that fails to load stops the test, because the next lines use it. A missing
        // animation is only noted, so one run lists them all.
        ASSERT_TRUE(skeleton) << name;
        for (const char* animation : kPlayed)
            EXPECT_TRUE(skeleton->hasAnimation(animation)) << name << " " << animation;
    }
    // The enemies alone give exactly 15, so passing this takes at least one dress as well.
    EXPECT_GT(skeletons.size(), 15u);  // the tables were read
}

}  // namespace
}  // namespace actor_test
