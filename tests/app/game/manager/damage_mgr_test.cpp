// The damage rule on stand-in actors: hit points, the enemies' hurt window, the hero's hurt reaction and sound, and
// the death packets with their types.
#include "app/game/manager/damage_mgr.h"

#include <gtest/gtest.h>

#include <ostream>

#include "app/game/center/audio_center.h"
#include "app/game/game_model.h"
#include "app/game/manager/actor_stand_ins.h"
#include "engine/action/action_manager.h"
#include "engine/core/director.h"
#include "support/scoped_globals.h"

namespace {

using actor_test::TestActor;
using actor_test::TestHero;

class DamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::getInstance().reset();
        model._player = &hero;
        globals.set(g_gameModel, &model);
        globals.set(g_audioCenter, &audio);
        for (TestActor* actor : {&enemy, &neutral}) actor->setStatus(StatusSlot::curHp, 20.0, true);
        hero.setStatus(StatusSlot::curHp, 20.0, true);
    }
    static void run(float seconds) { eng::Director::getInstance().getActionManager().update(seconds); }
    int hurtSounds() { return audio._soundPlayCount["sound_zhujuehurted"]; }
    void hit(Object* victim, double amount, std::optional<DamageType> type = std::nullopt) {
        damage.onDamage(victim, &enemy, amount, type);
    }

    GameModel model;
    AudioCenter audio{nullptr, "windows"};
    TestHero hero{Group::Player};
    TestActor enemy{Group::Enemy};
    TestActor neutral{Group::Neutral};
    DamageMgr damage;
    test::ScopedGlobals globals;  // last, so the globals are back before the actors go
};

TEST_F(DamageTest, HitPointsFallToZeroAndEveryHitThereOnALiveVictimPostsDeath) {
    hit(&enemy, 5);
    EXPECT_EQ(enemy.number(StatusSlot::curHp), 15);
    EXPECT_TRUE(enemy.packets().empty());
    hit(&enemy, 30);
    EXPECT_EQ(enemy.number(StatusSlot::curHp), 0);
    EXPECT_EQ(enemy.packets(), (std::vector<std::string>{"death - DeathCtrl"}));
    // The state table drops the second death while the first runs; the rule itself posts it.
    hit(&enemy, 1);
    EXPECT_EQ(enemy.number(StatusSlot::curHp), 0);
    EXPECT_EQ(enemy.packets().size(), 2u);

    enemy._isLive = false;
    hit(&enemy, 1);
    EXPECT_EQ(enemy.packets().size(), 2u);

    hit(&neutral, 20, DamageType::InSea);
    EXPECT_EQ(neutral.packets(), (std::vector<std::string>{"death 3 DeathCtrl"}));
    EXPECT_FALSE(neutral.getStatus(StatusSlot::inOnDamage).truthy());
    EXPECT_EQ(hurtSounds(), 0);
    damage.onDamage(nullptr, &enemy, 10);
}

TEST_F(DamageTest, AnUntypedKillOfAVictimWearingThePinsMarkIsThePins) {
    const auto marked = [](TestActor& actor) {
        const auto mark = eng::Node::create();
        mark->setTag(DamageMgr::kPinsMarkTag);
        actor._node->addChild(mark);
    };
    TestActor plain{Group::Enemy}, pinned{Group::Enemy}, drowned{Group::Enemy};
    marked(pinned);
    marked(drowned);
    hit(&plain, 1);
    hit(&pinned, 1);
    hit(&drowned, 1, DamageType::InSea);
    EXPECT_EQ(plain.packets(), (std::vector<std::string>{"death - DeathCtrl"}));
    EXPECT_EQ(pinned.packets(), (std::vector<std::string>{"death 5 DeathCtrl"}));
    EXPECT_EQ(drowned.packets(), (std::vector<std::string>{"death 3 DeathCtrl"}));
}

// Two hits 0.3 s apart: the window opened by the first closes 0.4 s after it, and the second neither restarts
// nor lengthens it.
TEST_F(DamageTest, TheEnemysHurtWindowLastsFromTheFirstHit) {
    hit(&enemy, 1);
    EXPECT_TRUE(enemy.getStatus(StatusSlot::inOnDamage).truthy());
    run(0.3f);
    hit(&enemy, 1);
    run(0.09f);
    EXPECT_TRUE(enemy.getStatus(StatusSlot::inOnDamage).truthy());
    run(0.02f);
    EXPECT_FALSE(enemy.getStatus(StatusSlot::inOnDamage).truthy());
    // A hit after the window opens a new one; the enemy's colour never changes.
    hit(&enemy, 1);
    EXPECT_TRUE(enemy.getStatus(StatusSlot::inOnDamage).truthy());
    EXPECT_EQ(enemy._body->getColor(), eng::Color3B(255, 255, 255));
}

struct HeroCase {
    const char* name;
    int damageActState;  // 1 breathing, 2 running, 0 anything else
    double curAniTime;   // the hurt animation's length as the behaviour listener would set it; 0 for none
    const char* hurt;    // the behaviour right after the hit
    const char* after;   // and once the reaction is over
    float reactionTime;
};

void PrintTo(const HeroCase& c, std::ostream* os) {
    *os << c.name;
}

const HeroCase kHeroCases[] = {
    {"Breathing", 1, 0.6, "hurt_1", "breath", 0.6f},
    {"Running", 2, 0.8, "hurt_2", "run", 0.8f},
    {"NoAnimationTime", 1, 0.0, "hurt_1", "breath", 0.4f},
    {"NeitherBreathingNorRunning", 0, 0.6, "attack", "attack", 0.6f},
};

class HeroHurtTest : public DamageTest, public ::testing::WithParamInterface<HeroCase> {};

// The hero greys and whitens again over the hurt animation, then takes up what it did; a second hit inside the
// reaction gives only its sound.
TEST_P(HeroHurtTest, ReactsOncePerReactionAndCriesAtEveryHit) {
    const HeroCase& c = GetParam();
    model._damageActState = c.damageActState;
    hero._curAniTime = c.curAniTime;
    hero.setStatus(StatusSlot::curBehaviourState, "attack", true);
    hit(&hero, 1);
    EXPECT_EQ(hero.text(StatusSlot::curBehaviourState), c.hurt);
    EXPECT_EQ(hurtSounds(), 1);
    run(c.reactionTime / 2);
    EXPECT_EQ(hero._body->getColor(), eng::Color3B(150, 150, 150));
    hero.setStatus(StatusSlot::curBehaviourState, "attack", true);
    hit(&hero, 1);
    EXPECT_EQ(hero.text(StatusSlot::curBehaviourState), "attack");
    EXPECT_EQ(hurtSounds(), 2);
    hero.setStatus(StatusSlot::curBehaviourState, c.hurt, true);
    run(c.reactionTime / 2 - 0.01f);
    EXPECT_EQ(hero.text(StatusSlot::curBehaviourState), c.hurt);
    run(0.02f);
    EXPECT_EQ(hero._body->getColor(), eng::Color3B(255, 255, 255));
    EXPECT_EQ(hero.text(StatusSlot::curBehaviourState), c.after);
    EXPECT_EQ(hero.number(StatusSlot::curHp), 18);
    EXPECT_FALSE(hero.getStatus(StatusSlot::inOnDamage).truthy());
}

INSTANTIATE_TEST_SUITE_P(Hero, HeroHurtTest, ::testing::ValuesIn(kHeroCases),
                         [](const ::testing::TestParamInfo<HeroCase>& info) { return info.param.name; });

TEST_F(DamageTest, AKillingHitOnTheHeroPostsItsDeathWithTheReaction) {
    model._damageActState = 1;
    hit(&hero, 25, DamageType::DevourTrap);
    EXPECT_EQ(hero.packets(), (std::vector<std::string>{"death 1 DeathCtrl"}));
    EXPECT_EQ(hero.text(StatusSlot::curBehaviourState), "hurt_1");
    EXPECT_EQ(hurtSounds(), 1);
}

}  // namespace
