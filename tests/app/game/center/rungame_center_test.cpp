// The stage runner on the fixture level with schedules set by each test: the opening pause, the ready and wave
// countdowns with their clocks, the spawn rhythm and stagger, the coins per enemy, supplies per stage, the path
// arrows, the stage change and the win.
#include "app/game/center/rungame_center.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "app/game/battle_fixture.h"
#include "app/game/center/enemypath_prompt.h"
#include "app/game/center/produce_monster.h"
#include "app/game/game_layer.h"
#include "app/game/object/roles/test_player.h"
#include "app/launcher/battle_commands.h"
#include "engine/scene/label.h"
#include "engine/skeleton/skeleton_animation.h"
#include "morvix/json_reader.h"

namespace {

using battle_test::BattleTest;
using morvix::Value;

// An enemy that counts itself alive as the real ones do; tests kill it.
class TestEnemy : public battle_test::FakeObject {
public:
    void init(const Value& args) override {
        FakeObject::init(args);
        ++g_gameModel->_liveEnemyCount;
        s_spawned.push_back(this);
        s_existing.insert(this);
    }
    ~TestEnemy() override { s_existing.erase(this); }
    void kill() {
        _isLive = false;
        --g_gameModel->_liveEnemyCount;
    }
    static inline std::vector<TestEnemy*> s_spawned;  // every enemy spawned, in order
    static inline std::set<TestEnemy*> s_existing;    // those the registry has not destroyed yet
};

const TypeFactory<Base>& testClasses() {
    static const TypeFactory<Base> classes = [] {
        TypeFactory<Base> made;
        made.registerClass("Box", [] { return std::make_unique<battle_test::FakeBox>(); });
        made.registerClass("TestPlayer", [] { return std::make_unique<battle_test::FakeHero>(); });
        made.registerClass("NorEnemy", [] { return std::make_unique<TestEnemy>(); });
        for (const char* name : {"XiaoPaoTa", "DevourTrap", "RotateBridge1", "ThrowDevice"}) {
            made.registerClass(name, [] { return std::make_unique<battle_test::FakeObject>(); });
        }
        return made;
    }();
    return classes;
}

Value json(std::string_view text) {
    morvix::JsonError error;
    return *morvix::parseJson(text, error);
}

class RungameCenterTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        useGeneratedArt();  // the clock's skeleton and the arrow's picture
    }
    void TearDown() override {
        TestEnemy::s_spawned.clear();
        BattleTest::TearDown();
    }
    // The fixture level with the given stages and waves, started with a HUD and the opening pause answered.
    void play(std::string_view stages, std::string_view waves) {
        enter();
        g_objectCenter->clear();
        _objects = std::make_unique<ObjectCenter>(testClasses());
        g_objectCenter = _objects.get();
        g_configCenter->_instanceData.set("stage", json(stages));
        g_configCenter->_instanceData.set("createEnemy", json(waves));
        installHud();
        ctrl().start();
        frames(2);
        EXPECT_TRUE(model()._gameIsPause) << "the opening pause on the second frame";
        ctrl().resume();
        events();
    }
    RungameCenter& runner() { return *g_rungameCenter; }
    int spawned() const { return static_cast<int>(TestEnemy::s_spawned.size()); }
    void killAll() {
        for (TestEnemy* enemy : TestEnemy::s_spawned) {
            if (TestEnemy::s_existing.contains(enemy) && enemy->_isLive) enemy->kill();
        }
    }

    std::unique_ptr<ObjectCenter> _objects;
};

constexpr std::string_view kOneStage = R"([{"readyTime": 1, "createPoint": [1, 2], "coin": 30}])";

TEST_F(RungameCenterTest, WavesWithEqualTimesSpawnOneFrameApartAndShareTheirCoins) {
    play(kOneStage, R"([
        {"stageID": 1, "createPoint": 1, "time": 1, "enemySeq": [1, 2, 1], "award": 10},
        {"stageID": 1, "createPoint": 2, "time": 1, "enemySeq": [1], "award": 5}])");
    EXPECT_EQ(model().getMoney(), 30);
    // Frames of 0.1 s: 1 s of ready countdown, 1 s of the waves' countdown, then 0.6 s to the first spawn.
    std::vector<int> counts;
    for (int i = 0; i < 30; ++i) {
        ctrl().update(0.1f);
        counts.push_back(spawned());
    }
    // Frame 20 ends the waves' countdowns; frame 26 gives the first wave's enemy, frame 27 the second wave's.
    EXPECT_EQ(counts[24], 0);
    EXPECT_EQ(counts[25], 1);
    EXPECT_EQ(counts[26], 2);
    ASSERT_GE(spawned(), 2);
    EXPECT_EQ(TestEnemy::s_spawned[0]->_args["award"]["coin"].asInt(), 3);
    EXPECT_EQ(TestEnemy::s_spawned[1]->_args["award"]["coin"].asInt(), 5);
    const Value& pos = TestEnemy::s_spawned[1]->_args["pos"];
    EXPECT_EQ(eng::Vec2(pos["x"].asNumber(), pos["y"].asNumber()), runner()._createPoints.at(2));
}

// Keeps each change of the HUD's ready label.
struct ReadyHud : battle_test::FakeHud {
    void showReadyTime(std::optional<int> t) override {
        if (shown.empty() || shown.back() != t) shown.push_back(t);
    }
    std::vector<std::optional<int>> shown;
};

TEST_F(RungameCenterTest, TheReadyCountdownRunsOnceTheOpeningPauseIsOver) {
    play(R"([{"readyTime": 5, "createPoint": [1], "coin": 0}])",
         R"([{"stageID": 1, "createPoint": 1, "time": 1, "enemySeq": [1], "award": 0}])");
    const auto hud = eng::Node::create<ReadyHud>();
    model()._gameUILayer = hud.get();
    for (int i = 0; i < 5 * 60 && !runner()._isRunning; ++i) frames(1);
    EXPECT_EQ(hud->shown, (std::vector<std::optional<int>>{4, 3, 2, 1, 0, std::nullopt}));
    EXPECT_EQ(spawned(), 0) << "the waves' own countdowns begin now";
    model()._gameUILayer = _hud.get();
}

TEST_F(RungameCenterTest, AWaveLabelTurnsRedAtThreeAndAShortWaveStartsRed) {
    play(kOneStage, R"([
        {"stageID": 1, "createPoint": 1, "time": 5, "enemySeq": [1], "award": 0},
        {"stageID": 1, "createPoint": 2, "time": 3, "enemySeq": [1], "award": 0}])");
    ProduceMonster& longWave = *runner()._produceMonster[0];
    ProduceMonster& shortWave = *runner()._produceMonster[1];
    EXPECT_TRUE(shortWave._labelIsRed);
    EXPECT_FLOAT_EQ(shortWave._label->getScaleX(), 0.8f);
    EXPECT_FALSE(longWave._labelIsRed);
    struct Step {
        float seconds;
        std::string text;
        bool red;
    };
    for (const Step& step : {Step{1.0f, "5", false}, Step{0.5f, "4", false}, Step{1.0f, "3", true}}) {
        ctrl().update(step.seconds);
        EXPECT_EQ(longWave._label->getString(), step.text);
        EXPECT_EQ(longWave._labelIsRed, step.red);
    }
    EXPECT_FLOAT_EQ(longWave._label->getScaleX(), 1.2f);
}

TEST_F(RungameCenterTest, AWavesClockTicksWithItsNumbersAndLeavesWhenItSetsOff) {
    play(kOneStage, R"([{"stageID": 1, "createPoint": 1, "time": 2, "enemySeq": [1], "award": 0}])");
    ProduceMonster& wave = *runner()._produceMonster[0];
    ASSERT_TRUE(wave._clock);
    const std::shared_ptr<eng::Node> clock = wave._clock;
    // The fixture's spawn point lies on the map's left edge: the clock stands above it, moved in to stay whole on
    // the screen, with its countdown over it.
    EXPECT_FLOAT_EQ(clock->getPositionY(), wave._createPoint.y + 20.0f);
    EXPECT_GT(clock->getPositionX(), wave._createPoint.x);
    EXPECT_FLOAT_EQ(wave._label->getPositionX(), clock->getPositionX());
    EXPECT_FLOAT_EQ(clock->getScaleX(), 1.5f);
    EXPECT_LT(clock->getLocalZOrder(), wave._label->getLocalZOrder()) << "below its label";
    EXPECT_EQ(wave._clock->getCurrentAnimation(), "chuxian");
    ctrl().update(1.0f);  // the stage's own countdown
    ctrl().update(0.5f);
    EXPECT_EQ(wave._clock->getCurrentAnimation(), "jishi");
    ctrl().update(1.6f);
    EXPECT_FALSE(wave._clock);
    EXPECT_NE(clock->getParent(), nullptr) << "it plays its leaving first";
    // The foreground is not on a stage here: its actions are let run as they would be.
    eng::Director::getInstance().getActionManager().resumeTarget(clock.get());
    runActions(5.0f);
    EXPECT_EQ(clock->getParent(), nullptr);
}

// How many trail arrows lie on the world layer.
int trailArrows() {
    int count = 0;
    for (const auto& child : g_gameModel->_gameLayer->getChildren()) {
        if (child && child->getTag() == enemypathPrompt::kGhostTag && child->getParent() != nullptr) ++count;
    }
    return count;
}

TEST_F(RungameCenterTest, ArrowsRunToTheHeroUntilTheirWaveSetsOffOrTheBattleIsCleared) {
    play(R"([{"readyTime": 1, "createPoint": [1, 2], "coin": 0}, {"readyTime": 1, "createPoint": [1], "coin": 0}])",
         R"([{"stageID": 1, "createPoint": 1, "time": 3, "enemySeq": [1], "award": 0},
             {"stageID": 2, "createPoint": 1, "time": 3, "enemySeq": [1], "award": 0}])");
    auto& arrows = runner()._enemypathPromptList;
    ASSERT_EQ(arrows.size(), 2u);
    enemypathPrompt& arrow = *arrows.at(1);
    const eng::Vec2 start = g_supFunction->getCenterPointByNo(arrow._startNo);
    EXPECT_EQ(arrow._startNo, g_supFunction->getNoByPoint(runner()._createPoints.at(1)));
    EXPECT_EQ(arrow._node->getPosition(), start);
    EXPECT_EQ(arrow._node->getLocalZOrder(), enemypathPrompt::kZorder);
    ASSERT_GE(arrow._path.size(), 2u);
    EXPECT_EQ(arrow._path.back(),
              g_supFunction->getCenterPointByNo(g_supFunction->getNoByPoint(model()._player->getPosition())));
    // Paused, the arrow runs on the raw step, dropping a trail arrow every 0.07 s of its run.
    ctrl().pause();
    for (int i = 0; i < 3; ++i) arrow.update(1.0f / 60.0f);
    EXPECT_GT(arrow._node->getPosition().distance(start), 0.0f);
    EXPECT_FALSE(arrow._isReRun);
    double t = 3.0 / 60;
    for (; t < 5.0 && !arrow._isReRun; t += 1.0 / 60) arrow.update(1.0f / 60.0f);
    // The fixture's road from point 1 to the hero is 96 px: 0.19 s of arrow, two trail arrows.
    ASSERT_TRUE(arrow._isReRun);
    EXPECT_EQ(trailArrows(), 2);
    // At the hero it waits hidden at its start; the next run begins 2 s after the last one began.
    EXPECT_FALSE(arrow._node->isVisible());
    EXPECT_EQ(arrow._node->getPosition(), start);
    for (; t < 5.0 && arrow._isReRun; t += 1.0 / 60) arrow.update(1.0f / 60.0f);
    EXPECT_NEAR(t, 2.0, 1.0 / 60 + 1e-6);
    EXPECT_TRUE(arrow._node->isVisible());
    ctrl().resume();
    // The wave at point 1 sets off: its arrow goes; the arrow of point 2, which has no wave, runs on.
    const std::weak_ptr<eng::Node> first = arrow._node, second = arrows.at(2)->_node;
    for (int i = 0; i < 50; ++i) ctrl().update(0.1f);
    EXPECT_FALSE(arrows.contains(1));
    EXPECT_TRUE(first.expired());
    ASSERT_TRUE(arrows.contains(2));
    for (int i = 0; i < 20; ++i) ctrl().update(0.1f);
    killAll();
    frames(2);
    ASSERT_EQ(runner()._curStageId, 2);
    // The arrow no wave ended runs on beside the new stage's own.
    ASSERT_FALSE(second.expired());
    EXPECT_NE(second.lock()->getParent(), nullptr);
    EXPECT_EQ(arrows.size(), 1u);
    runner().clear();
    EXPECT_TRUE(second.expired()) << "finished at the clear";
}

TEST_F(RungameCenterTest, AnArrowFollowsTheWalkingHeroWhileItStaysOnTheNewPath) {
    play(R"([{"readyTime": 1, "createPoint": [2], "coin": 0}])",
         R"([{"stageID": 1, "createPoint": 2, "time": 3, "enemySeq": [1], "award": 0}])");
    // The fixture's road is one row; point 2 lies at its right end, the hero two cells from its left end.
    enemypathPrompt& arrow = *runner()._enemypathPromptList.at(2);
    const auto run = [&arrow](double seconds) {
        for (double t = 0.0; t < seconds; t += 1.0 / 60) arrow.update(1.0f / 60.0f);
    };
    const auto cellAt = [](float x) { return g_supFunction->getNoByPoint({x, 348.0f}); };
    run(0.3);
    const float reached = arrow._node->getPositionX();
    ASSERT_LT(reached, 432.0f);
    model()._player->_node->setPosition({48.0f, 348.0f});  // farther on along its way
    run(0.1);
    EXPECT_FALSE(arrow._isReRun);
    EXPECT_LT(arrow._node->getPositionX(), reached);
    EXPECT_EQ(arrow._endNo, cellAt(48.0f));
    model()._player->_node->setPosition({432.0f, 348.0f});  // back behind the arrow
    run(1.0 / 60);
    EXPECT_TRUE(arrow._isReRun);
    EXPECT_FALSE(arrow._node->isVisible());
    EXPECT_EQ(arrow._node->getPosition(), g_supFunction->getCenterPointByNo(arrow._startNo));
    EXPECT_EQ(arrow._endNo, cellAt(432.0f));
}

TEST_F(RungameCenterTest, StagesChangeWhenNoEnemyLivesAndTheLastOneWinsTwoSecondsLater) {
    play(R"([{"readyTime": 1, "createPoint": [1], "coin": 10},
             {"readyTime": 1, "createPoint": [2], "coin": 0, "resourceTrap": [{"id": 5, "num": 2}]}])",
         R"([{"stageID": 1, "createPoint": 1, "time": 0, "enemySeq": [1], "award": 0},
             {"stageID": 2, "createPoint": 2, "time": 0, "enemySeq": [1], "award": 0}])");
    frames(200);
    ASSERT_EQ(spawned(), 1);
    EXPECT_EQ(runner()._curStageId, 1) << "a living enemy holds the stage";
    killAll();
    frames(2);
    EXPECT_EQ(runner()._curStageId, 2);
    // No coin award for coin 0; the stage's items still fly in.
    std::vector<std::string> shown;
    for (const std::string& e : events()) {
        if (e.starts_with("show ")) shown.push_back(e);
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].starts_with("show 5 x2"));
    frames(200);
    killAll();
    frames(2);
    EXPECT_TRUE(runner()._hasOver);
    events();
    runActions(0.99f);
    EXPECT_EQ(ctrl().result(), GameCtrl::Result::running);
    runActions(0.02f);
    EXPECT_EQ(ctrl().result(), GameCtrl::Result::won);
    runActions(0.98f);
    EXPECT_TRUE(events().empty());
    runActions(0.03f);
    EXPECT_EQ(events(), (std::vector<std::string>{"gameEnd won"}));
}

TEST_F(RungameCenterTest, AHeroRevivedAfterTheWinCheckStillWins) {
    play(R"([{"readyTime": 0, "createPoint": [1], "coin": 0}])",
         R"([{"stageID": 1, "createPoint": 1, "time": 0, "enemySeq": [1], "award": 0}])");
    frames(100);
    killAll();
    // The last enemy dies as it kills the hero; the revival is offered.
    model()._player->_hasLive = false;
    ctrl().gameOver();
    frames(2);
    runActions(1.1f);
    // The revival paid: the hero lives and the battle is undecided again.
    model()._player->_hasLive = true;
    ctrl()._gameIsFinish = false;
    frames(1);
    runActions(1.1f);
    EXPECT_EQ(ctrl().result(), GameCtrl::Result::won);
}

// Two stages of two waves each, played through the driver's state line.
class RungameScenario : public RungameCenterTest {
protected:
    void SetUp() override {
        RungameCenterTest::SetUp();
        play(
            R"([{"readyTime": 1, "createPoint": [1, 2], "coin": 10}, {"readyTime": 1, "createPoint": [1, 2], "coin": 5}])",
            R"([{"stageID": 1, "createPoint": 1, "time": 1, "enemySeq": [1, 2], "award": 4},
                 {"stageID": 1, "createPoint": 2, "time": 1, "enemySeq": [1], "award": 2},
                 {"stageID": 2, "createPoint": 1, "time": 1, "enemySeq": [1], "award": 2},
                 {"stageID": 2, "createPoint": 2, "time": 2, "enemySeq": [2, 2], "award": 2}])");
    }
    std::string battle() {
        std::ostringstream out;
        runBattleScriptCommand({eng::ScriptCommand::Kind::Extra, 1, {}, "battle"}, out);
        return out.str();
    }
    // Plays until the stage's waves have all spawned, then kills every enemy.
    void clearStage(int enemies) {
        for (int i = 0; i < 600 && spawned() < enemies; ++i) frames(1);
        ASSERT_EQ(spawned(), enemies);
        killAll();
        frames(2);
    }
};

TEST_F(RungameScenario, TwoStagesRunToAWin) {
    EXPECT_NE(battle().find("stage=1/2 "), std::string::npos) << battle();
    clearStage(3);
    EXPECT_NE(battle().find("stage=2/2 "), std::string::npos) << battle();
    clearStage(6);
    runActions(1.1f);
    EXPECT_NE(battle().find("result=won"), std::string::npos) << battle();
}

TEST_F(RungameScenario, AHeroKilledWithTheRevivalDeclinedLoses) {
    clearStage(3);
    model()._player->_hasLive = false;
    ctrl().gameOver();
    ASSERT_TRUE(_hud->close);
    _hud->close();
    for (int i = 0; i < 600 && spawned() < 6; ++i) frames(1);
    killAll();
    frames(2);
    runActions(1.1f);
    EXPECT_NE(battle().find("result=lost"), std::string::npos) << battle();
    const std::vector<std::string> seen = events();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "gameEnd lost"), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "gameEnd won"), 0) << "the cleared last stage declares no win";
}

}  // namespace
