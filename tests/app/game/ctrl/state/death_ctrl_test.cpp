// How enemies leave the battle on fixture level 1: the bite, every death cause with its tallies and look, the gold
// shells by death ordinal, the payout, and counting every enemy out exactly once.
#include "app/game/ctrl/state/death_ctrl.h"

#include <gtest/gtest.h>

#include "app/game/center/award_center.h"
#include "app/game/center/produce_monster.h"
#include "app/game/ctrl/state/attack_ctrl.h"
#include "app/game/ctrl/state/devour_ctrl.h"
#include "app/game/ctrl/state/walk_battle.h"
#include "app/game/game_layer.h"
#include "app/game/object/skin/skin_base.h"

namespace walk_test {
namespace {

// The tests post a job request (attack, death or devour) to an actor's logic controller, let that
// controller run, and then read the counters, status slots and payouts that result. Two clocks
// matter: frames() drives the battle logic, while runActions() drives timed actions on the nodes,
// so a test has to advance whichever one its subject depends on. Helpers that also run a
// zero-length update take effect before they return; the swallow helper only queues its request.
// Payouts end up in a recording award center that the fixture owns and the global merely points
// to.
struct Awards : AwardCenter {
    void update(float) override {}
    void clear() override {}
    void useItem(int) override {}
    void addAward(std::string_view name, int count) override { paid.emplace_back(name, count); }
    std::vector<std::pair<std::string, int>> paid;
};

class DeathTest : public WalkBattleTest {
protected:
    void SetUp() override {
        WalkBattleTest::SetUp();
        g_awardCenter = &_awards;
        // Starting both counts at ten lets a test read the remainder directly: one enemy out gives
        // 9, three out give 7.
        model()._lvEnemyCount = 10;
        model()._lvRemainEnemyCount = 10;
        // On the stage, so the actions of the actors run (the layer's own entry needs the whole app).
        _world->eng::Layer::onEnter();
    }
    void TearDown() override {
        // The global points at a member of this fixture, so it must be reset before the fixture is
        // destroyed.
        g_awardCenter = nullptr;
        WalkBattleTest::TearDown();
    }
    // Spawns far from the hero, so that the bites come from the requests posted by the tests. The
    // zero-length update runs the enemy's logic once without any time passing.
    NorEnemy& standing() {
        NorEnemy& shark = spawn(6, 1, farthestRoad(hero().getPosition()));
        shark._logicCtrl->update(0.0f);
        return shark;
    }
    // The request names its target by object id, not by pointer. Because the update follows at
    // once, the effects of the bite can be checked right after this returns, with no time elapsed.
    void bite(NorEnemy& shark, double damage) {
        Value data = Value::newTable();
        data.set("tobj", hero()._objectId);
        data.set("damage", damage);
        post(shark, "attack", "AttackCtrl", data);
        shark._logicCtrl->update(0.0f);
    }
    // Without a cause the "type" field is left out altogether, which is how the plain death is
    // requested.
    void kill(NorEnemy& shark, std::optional<DamageType> type = std::nullopt) {
        Value data = Value::newTable();
        if (type) data.set("type", enumValue(*type));
        post(shark, "death", "DeathCtrl", data);
        shark._logicCtrl->update(0.0f);
    }
    int tally(int key) { return model()._achieveData[key]; }
    // Type 0 stands for a request with neither "type" nor "pos". Nothing is updated here, so the
    // caller must run a frame before the job shows up.
    void swallow(NorEnemy& shark, int type) {
        Value data = Value::newTable();
        if (type != 0) {
            data.set("type", type);
            data.set("pos", point(shark.getPosition()));
        }
        post(shark, "devour", "DevourCtrl", data);
    }
    // Battle frames with the actions of the world between them.
    void play(float seconds) {
        // Each step is one logic frame followed by a sixtieth of a second of actions, so 0.1 s
        // comes to about six alternations.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            frames(1);
            runActions(1.0f / 60.0f);
        }
    }

    Awards _awards;
};

TEST_F(DeathTest, ABiteHurtsTheHeroAtOnceAndUsesTheEnemyUp) {
    NorEnemy& shark = standing();
    const double hp = hero().getStatus(StatusSlot::curHp).asNumber();
    const int live = model()._liveEnemyCount;
    // The enemy carries a reward so that the empty payout list at the end proves something: a bite
    // uses the enemy up without paying.
    shark._awards.set("coin", 5);
    bite(shark, 7);
    EXPECT_EQ(hero().getStatus(StatusSlot::curHp).asNumber(), hp - 7);
    EXPECT_TRUE(shark.getStatus(StatusSlot::inStruggle).truthy());
    // The hero is hurt at once, but the enemy goes later: still alive and counted at 0.1 s, gone
    // by 0.25 s.
    runActions(0.1f);
    EXPECT_TRUE(shark._isLive);
    EXPECT_EQ(model()._liveEnemyCount, live);
    runActions(0.15f);
    EXPECT_FALSE(shark._isLive);
    EXPECT_EQ(model()._liveEnemyCount, live - 1);
    EXPECT_EQ(model()._lvRemainEnemyCount, 9);
    EXPECT_TRUE(_awards.paid.empty());
}

TEST_F(DeathTest, AnEnemyBitingAFallenHeroIsCountedOutOnceAndLeaves) {
    NorEnemy& shark = standing();
    const double hp = hero().getStatus(StatusSlot::curHp).asNumber();
    const int live = model()._liveEnemyCount;
    // With the hero down the bite has to leave hp alone and count the enemy out within the same
    // update, with no actions run.
    hero()._hasLive = false;
    bite(shark, 7);
    EXPECT_EQ(hero().getStatus(StatusSlot::curHp).asNumber(), hp);
    EXPECT_FALSE(shark._isLive);
    EXPECT_EQ(model()._liveEnemyCount, live - 1);
    // Whatever else ends it later counts nothing more.
    EXPECT_FALSE(shark.countOut());
    EXPECT_EQ(model()._liveEnemyCount, live - 1);
}

TEST_F(DeathTest, AStageWaitingForItsLastEnemyEndsWhenThatEnemyBitesAFallenHero) {
    // The runner plays along, past its opening pause, with every wave of its stage spawned.
    stagesOff.restore();
    RungameCenter& runner = *g_rungameCenter;
    runner._isNeedPause = false;
    runner._isRunning = true;
    runner._produceMonster.clear();
    runner._isWaitOver = true;
    const int stage = runner._curStageId;
    // Read before the enemy is spawned, so the equality at the end means one in and one out.
    const int live = model()._liveEnemyCount;
    NorEnemy& shark = standing();
    // Kept because the enemy is gone after the last frames; from then on it may only be looked up
    // by id, not through the reference.
    const int id = shark._objectId;
    frames(1);
    EXPECT_EQ(runner._curStageId, stage) << "a living enemy holds the stage";
    hero()._hasLive = false;
    bite(shark, 7);
    frames(2);
    EXPECT_EQ(runner._curStageId, stage + 1);
    EXPECT_EQ(model()._liveEnemyCount, live);
    EXPECT_FALSE(enemyLives(id));
}

TEST_F(DeathTest, EveryCauseOfDeathBooksItsTalliesAndLook) {
    // One row per cause. InSea, for instance, adds one to tally 21, hides the body, has no fade
    // and leaves the behaviour untouched, while every row adds one to tally 11.
    struct Case {
        std::optional<DamageType> type;
        int drowned, spiked;
        const char* behaviour;  // what the death sets; null when it leaves the behaviour alone
        bool bodyShown;
        double fade;
    };
    const Case cases[] = {
        {std::nullopt, 0, 0, "dead_pt", true, 1.0},           {DamageType::InSea, 1, 0, nullptr, false, 0.0},
        {DamageType::SpikeWeed, 0, 1, nullptr, true, 1.0},    {DamageType::PinsFloor, 0, 0, "dead_td", true, 1.0},
        {DamageType::Reborn, 0, 0, "dead_pt", true, 1.0},     {DamageType::DevourTrap, 0, 0, nullptr, true, 1.0},
        {DamageType::DevourDevice, 0, 0, nullptr, true, 1.0},
    };
    for (const Case& c : cases) {
        const int type = c.type ? enumValue(*c.type) : 0;
        NorEnemy& shark = standing();
        // The tallies carry over from one case to the next, so each case compares against values
        // taken just before its own kill.
        const int kills = tally(11), drowned = tally(21), spiked = tally(31);
        const int live = model()._liveEnemyCount;
        kill(shark, c.type);
        auto* death = job<DeathCtrl>(shark);
        ASSERT_NE(death, nullptr) << type;
        EXPECT_EQ(tally(11), kills + 1) << type;
        EXPECT_EQ(tally(21), drowned + c.drowned) << type;
        EXPECT_EQ(tally(31), spiked + c.spiked) << type;
        EXPECT_EQ(model()._liveEnemyCount, live - 1) << type;
        if (c.behaviour != nullptr) {
            EXPECT_EQ(status(shark, StatusSlot::curBehaviourState), c.behaviour) << type;
        } else {
            // Searching backwards from position 0 can only match at the very start, so npos means
            // the behaviour does not begin with "dead_".
            EXPECT_EQ(status(shark, StatusSlot::curBehaviourState).rfind("dead_", 0), std::string::npos) << type;
        }
        EXPECT_EQ(shark._skin->_body->isVisible(), c.bodyShown) << type;
        EXPECT_EQ(death->_fdTime, c.fade) << type;
        EXPECT_TRUE(shark.getStatus(StatusSlot::inStruggle).truthy()) << type;
        // Waits out the action time plus the fade, with 0.1 s to spare. For InSea the fade adds
        // nothing; for the others it adds a full second.
        runActions(static_cast<float>(death->_actTime + death->_fdTime) + 0.1f);
        EXPECT_FALSE(shark._isLive) << type;
    }
}

TEST_F(DeathTest, GoldShellsFallOnTheDrawnDeathOrdinalsInTheOrderEnemiesLeave) {
    // Shells are due on the first and third enemy to leave, whichever way they leave.
    model()._goldShellProductionData = {1, 3};
    NorEnemy& first = standing();
    NorEnemy& biter = standing();
    NorEnemy& third = standing();
    kill(first);
    EXPECT_TRUE(job<DeathCtrl>(first)->_hasgoldShellFly);
    // The bite uses up ordinal 2 without a shell.
    bite(biter, 1);
    // A bite counts its enemy out only when it finishes. Without this wait the third enemy would
    // take ordinal 2 and drop no shell.
    runActions(0.25f);
    kill(third);
    EXPECT_TRUE(job<DeathCtrl>(third)->_hasgoldShellFly);
    EXPECT_EQ(model()._goldShellNum, 2);
    EXPECT_EQ(model()._lvRemainEnemyCount, 7);
}

TEST_F(DeathTest, ThePayoutComesAfterTheAnimationAndTheShellStartsWhereTheEnemyShows) {
    battle_test::FakeHud& hud = installHud();
    model()._goldShellProductionData = {1};
    // Shifting the world makes its coordinates differ from those of the HUD, so a shell placed
    // without converting between the two would miss the expected point.
    _world->setPosition({120.0f, -40.0f});
    NorEnemy& shark = standing();
    shark._awards.set("coin", 5);
    const eng::Vec2 popup = shark.getPosition() + eng::Vec2{0.0f, shark._themeSize.height * DeathCtrl::kPopupRise};
    kill(shark);
    const double anim = job<DeathCtrl>(shark)->_actTime;
    ASSERT_GT(anim, 0.0);
    runActions(static_cast<float>(anim) * 0.5f);
    EXPECT_TRUE(_awards.paid.empty());
    // Together with the first half this ends 0.05 s after the animation, just late enough for the
    // payout.
    runActions(static_cast<float>(anim) * 0.5f + 0.05f);
    EXPECT_EQ(_awards.paid, (std::vector<std::pair<std::string, int>>{{"coin", 5}}));
    // The same tag is looked up under two parents: under the world it finds the coin, under the
    // HUD the shell, which must not exist yet.
    eng::Node* gold = _world->getChildByTag(DeathCtrl::kUnpausedTag);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(hud.getChildByTag(DeathCtrl::kUnpausedTag), nullptr);
    // The coin rises for 0.6 s and waits 0.4 s before the shell sets off.
    runActions(1.01f);
    eng::Node* shell = hud.getChildByTag(DeathCtrl::kUnpausedTag);
    ASSERT_NE(shell, nullptr);
    const eng::Vec2 expected = hud.convertToNodeSpace(_world->convertToWorldSpace(popup));
    EXPECT_NEAR(shell->getPosition().x, expected.x, 1.0f);
    EXPECT_NEAR(shell->getPosition().y, expected.y, 1.0f);
}

// The hero's _hasLive drops at once, yet the level is lost only when the animation is over. Unlike
// an enemy, the hero keeps _isLive afterwards and leaves the enemy count alone.
TEST_F(DeathTest, TheHerosDeathPlaysAndThenEndsTheLevelWithoutCounting) {
    const int live = model()._liveEnemyCount;
    post(hero(), "death", "DeathCtrl", Value::newTable());
    hero()._logicCtrl->update(0.0f);
    EXPECT_FALSE(hero()._hasLive);
    EXPECT_EQ(status(hero(), StatusSlot::curBehaviourState), "dead_pt");
    auto* death = job<DeathCtrl>(hero());
    ASSERT_NE(death, nullptr);
    EXPECT_EQ(death->_fdOpac, 255);
    EXPECT_EQ(model()._liveEnemyCount, live);
    EXPECT_EQ(ctrl().result(), GameCtrl::Result::running);
    runActions(static_cast<float>(death->_actTime) + 0.1f);
    EXPECT_EQ(ctrl().result(), GameCtrl::Result::lost);
    EXPECT_TRUE(hero()._isLive);
}

TEST_F(DeathTest, ASwallowKillsByItsKindAfterItsEffect) {
    // A null behaviour skips that check. Type 2 hides the body and is over in 0.2 s; the other two
    // keep it visible for 1.5 s.
    struct Case {
        int type;
        double duration;
        const char* behaviour;
        bool bodyShown;
        const char* deathBehaviour;
    };
    for (const Case& c : {Case{1, 1.5, "dead_ss", true, "dead_ss"}, Case{2, 0.2, nullptr, false, nullptr},
                          Case{0, 1.5, nullptr, true, "dead_pt"}}) {
        NorEnemy& shark = standing();
        const int kills = tally(11);
        swallow(shark, c.type);
        frames(1);
        ASSERT_NE(job<DevourCtrl>(shark), nullptr) << c.type;
        EXPECT_EQ(status(shark, StatusSlot::curJob), "devour") << c.type;
        if (c.behaviour != nullptr) {
            EXPECT_EQ(status(shark, StatusSlot::curBehaviourState), c.behaviour) << c.type;
        }
        EXPECT_EQ(shark._skin->_body->isVisible(), c.bodyShown) << c.type;
        // Stops just short of the end, and the next six frames cross it. For 1.5 s, which is 90
        // frames, the checks fall at frame 1 + 87 = 88 and at frame 94.
        frames(static_cast<int>(c.duration * 60.0) - 3);
        EXPECT_NE(job<DevourCtrl>(shark), nullptr) << c.type;
        // The kill is booked by the death that follows, not by the swallow while it is still
        // running.
        EXPECT_EQ(tally(11), kills) << c.type;
        frames(6);
        ASSERT_NE(job<DeathCtrl>(shark), nullptr) << c.type;
        // The kind of swallow is handed on to the death, which picks its look from it.
        EXPECT_EQ(job<DeathCtrl>(shark)->_type, c.type) << c.type;
        EXPECT_EQ(tally(11), kills + 1) << c.type;
        if (c.deathBehaviour != nullptr) {
            EXPECT_EQ(status(shark, StatusSlot::curBehaviourState), c.deathBehaviour) << c.type;
        }
    }
}

TEST_F(DeathTest, AnEnemyIsCountedOutOnceWhateverOrderItsEndsComeIn) {
    // Being unscoped, the steps print as numbers in a failure message: 0 for Bite, 1 for Swallow,
    // 2 for Die.
    enum Step { Bite, Swallow, Die };
    const std::vector<std::vector<Step>> orders = {
        {Bite, Swallow}, {Swallow, Bite}, {Die, Swallow},       {Swallow, Die},
        {Bite, Die},     {Die, Bite},     {Bite, Swallow, Die},
    };
    for (const auto& order : orders) {
        NorEnemy& shark = standing();
        const int sharkId = shark._objectId;
        const int live = model()._liveEnemyCount;
        const int remain = model()._lvRemainEnemyCount;
        for (const Step step : order) {
            if (step == Bite) bite(shark, 1);
            if (step == Swallow) swallow(shark, 1);
            if (step == Die) kill(shark);
            // The gap is short enough for the second step to arrive while the first is still in
            // progress: a bite, for one, has not yet removed its enemy after 0.1 s.
            play(0.1f);
        }
        // Long enough for any of these endings to play out, so the counts below are final.
        play(5.0f);
        EXPECT_FALSE(enemyLives(sharkId)) << order.size() << " steps, first " << order[0];
        EXPECT_EQ(model()._liveEnemyCount, live - 1) << order.size() << " steps, first " << order[0];
        EXPECT_EQ(model()._lvRemainEnemyCount, remain - 1) << order.size() << " steps, first " << order[0];
    }
}

}  // namespace
}  // namespace walk_test
