// The tutorial's lessons on the shipped levels under the real HUD: each step's trigger, what it shows, what ends it
// and the pause count it leaves, driven by the touches and battle events the lessons wait for.
#include "app/game/center/novice_guide_lessons.h"

#include <gtest/gtest.h>

#include "app/game/center/novice_guide_center.h"
#include "app/game/center/rungame_center.h"
#include "app/ui/hud_record_fixture.h"
#include "engine/scene/label.h"
#include "native/mask_node.h"

namespace hud_test {
namespace {

class GuideLessonsTest : public HudRecordTest {
protected:
    void SetUp() override {
        HudRecordTest::SetUp();
        _reads.set(g_noviceGuideDeviceReads,
                   NoviceGuideDeviceReads{.springFired = [this](const Object&) { return _deviceOn; },
                                          .bridgeOpen = [this](const Object&) { return _deviceOn; }});
    }
    void TearDown() override {
        _reads.restore();
        HudRecordTest::TearDown();
    }

    // A battle of a shipped level in one language, under a fresh HUD, as it stands on its second frame: paused by
    // the stage runner, the start button showing.
    void play(int level, int lang = LangConfig::kChinese) {
        leave();
        _ui->onExit();
        install(lang, {FZ_SOURCE_DIR});
        enterAndStart(level);
        _ui = eng::Node::create<GameUiLayer>();
        _ui->onEnter();
        model()._gameUILayer = _ui.get();
        frames(2);
        settle();
    }
    NoviceGuideCenter& guide() { return *g_noviceGuideCenter; }
    int pauses() const { return g_gameModel->_gamePauseCount; }
    // The HUD's slides end, so that its buttons take requests again.
    static void settle() { runActions(1.0f); }
    // Frames of the battle and of the HUD's actions, as the game loop runs them.
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) {
            ctrl().update(1.0f / 60.0f);
            runActions(1.0f / 60.0f);
        }
    }
    void tap(eng::Vec2 at) {
        press(at);
        release();
    }
    void tapCell(int no) { tap(screenOf(no)); }
    // A tower standing on the cell, as a build leaves one.
    void towerOn(int no) { model().insertNoData(no, "tower", static_cast<Object*>(make("xiaopaota"))); }
    void deviceOn(int no) { model().insertNoSpaceData(no, 1, static_cast<Object*>(make("xiaopaota"))); }
    std::vector<StateData>& heroQueue() {
        return static_cast<battle_test::FakeHero*>(model()._player)->_runner._waitQueue;
    }
    bool runsTo(int no) {
        if (heroQueue().empty()) return false;
        const morvix::Value& to = heroQueue().back().data["destination"];
        return to["x"].asNumber() == map_cells::centreOf(no).x && to["y"].asNumber() == map_cells::centreOf(no).y;
    }
    bool startShown() { return ui().seekWidget("startBtn")->isVisible(); }
    // The caption on show, empty when none.
    std::string caption() {
        for (const auto& child : ui().getChildren()) {
            auto* label = dynamic_cast<eng::Label*>(child.get());
            if (label != nullptr && child->getLocalZOrder() >= NoviceGuidePieces::kCaptionZ) {
                return std::string(label->getString());
            }
        }
        return "";
    }
    int masks() {
        int n = 0;
        for (const auto& child : ui().getChildren()) {
            if (dynamic_cast<qn::MaskNode*>(child.get()) == nullptr) continue;
            ++n;
            // Only the hole stands over the step's point; the cover itself lies on the whole screen.
            EXPECT_FLOAT_EQ(child->getPosition().x, 0.0f);
            EXPECT_FLOAT_EQ(child->getPosition().y, 0.0f);
        }
        return n;
    }
    int marks(int mark) { return static_cast<int>(std::count(model()._tabData.begin(), model()._tabData.end(), mark)); }

    bool _deviceOn = false;
    test::ScopedGlobals _reads;
};

TEST_F(GuideLessonsTest, TheFirstBattleTeachesBuildingStartingAndTheSpringsAndGivesBackEveryPause) {
    play(1);
    deviceOn(96);
    deviceOn(142);
    ASSERT_EQ(pauses(), 1) << "the stage runner's pause at the battle's start";
    ASSERT_TRUE(startShown());
    const eng::Vec2 offRoad = screenOf(1);
    guide().exec();

    seconds(0.25f);
    ASSERT_EQ(guide()._stage, 1);
    EXPECT_EQ(pauses(), 2);
    EXPECT_EQ(caption(), " 金币是建造炮塔用的 ");
    EXPECT_EQ(masks(), 1);
    // Locked: the HUD's own buttons and the code-driven presses do nothing.
    ui().startCallback(false);
    ctrl().UIResume();
    EXPECT_EQ(pauses(), 2);
    tap(offRoad);
    EXPECT_EQ(pauses(), 1);
    EXPECT_EQ(masks(), 0);

    seconds(0.25f);
    ASSERT_EQ(guide()._stage, 2);
    EXPECT_EQ(pauses(), 2);
    EXPECT_EQ(marks(2), 1);
    EXPECT_EQ(model()._tabData[166], 2);
    tap(offRoad);  // only building ends it
    EXPECT_TRUE(guide().isRunning());
    towerOn(166);
    seconds(0.02f);
    EXPECT_FALSE(guide().isRunning());
    EXPECT_EQ(pauses(), 2) << "kept for the start";
    EXPECT_GT(marks(2), 1) << "the places are back";
    settle();

    seconds(1.25f);
    ASSERT_EQ(guide()._stage, 3);
    EXPECT_EQ(pauses(), 3);
    towerOn(167);
    seconds(0.02f);
    EXPECT_EQ(pauses(), 3);
    settle();

    seconds(1.25f);
    ASSERT_EQ(guide()._stage, 4);
    EXPECT_EQ(pauses(), 4);
    EXPECT_FALSE(g_playerInteraction->_enableInter);
    ui().startCallback(false);  // the one thing the player can do
    EXPECT_EQ(pauses(), 3);
    seconds(0.02f);
    EXPECT_EQ(pauses(), 0);
    EXPECT_FALSE(model()._gameIsPause);
    EXPECT_TRUE(g_playerInteraction->_enableInter);
    EXPECT_EQ(guide()._playerBehaviourStatus, 1);

    g_rungameCenter->_curStageId = 2;
    seconds(2.05f);
    ASSERT_EQ(guide()._stage, 5);
    EXPECT_EQ(pauses(), 1);
    tap(offRoad);
    EXPECT_EQ(pauses(), 0);

    g_rungameCenter->_curStageId = 3;
    seconds(0.15f);
    ASSERT_EQ(guide()._stage, 6);
    EXPECT_EQ(guide()._playerBehaviourStatus, 0) << "the hero runs free";
    EXPECT_TRUE(guide().isAllowUIOpt());
    tap(offRoad);
    EXPECT_EQ(pauses(), 0);

    seconds(3.05f);
    ASSERT_EQ(guide()._stage, 7);
    tapCell(142);  // another road cell does not count
    seconds(0.02f);
    EXPECT_TRUE(guide().isRunning());
    tapCell(96);
    seconds(0.02f);
    EXPECT_FALSE(guide().isRunning());
    EXPECT_EQ(pauses(), 0);
    EXPECT_FALSE(g_playerInteraction->_enableInter) << "the tutorial walks the hero onto the spring";
    heroQueue().clear();
    seconds(0.02f);
    EXPECT_TRUE(runsTo(96));
    _deviceOn = true;  // an enemy on the spring counts as well
    seconds(0.02f);
    EXPECT_TRUE(g_playerInteraction->_enableInter);
    EXPECT_TRUE(guide()._firstSpringTeach);
    _deviceOn = false;

    seconds(3.05f);
    ASSERT_EQ(guide()._stage, 8);
    tapCell(142);
    seconds(0.02f);
    EXPECT_FALSE(guide().isRunning());
    _deviceOn = true;
    seconds(0.02f);
    EXPECT_TRUE(g_playerInteraction->_enableInter);
    // A later part of the battle that switches map touches off does not set the hero walking.
    heroQueue().clear();
    g_playerInteraction->setInter(false);
    seconds(0.1f);
    EXPECT_TRUE(heroQueue().empty());
    EXPECT_EQ(pauses(), 0);
}

TEST_F(GuideLessonsTest, AFirstTouchOnTheRoadStartsTheBattleAndTheBuildStepsStillLeaveItRunningAfterTheStart) {
    play(1);
    guide().exec();
    seconds(0.25f);
    tapCell(96);  // the road: the touch centre starts the battle too
    EXPECT_EQ(pauses(), 0);
    seconds(0.25f);
    EXPECT_EQ(pauses(), 1);
    seconds(1.0f);  // the drag to the place takes the HUD's slide
    towerOn(166);
    seconds(0.02f);
    EXPECT_EQ(pauses(), 2) << "the end action pauses the running battle again";
    settle();
    seconds(1.25f);
    towerOn(167);
    seconds(0.02f);
    settle();
    seconds(1.25f);
    ASSERT_EQ(guide()._stage, 4);
    ui().startCallback(false);
    seconds(0.02f);
    EXPECT_EQ(pauses(), 0);
}

TEST_F(GuideLessonsTest, StepsWhoseConditionCanNoLongerComeTrueEndRatherThanHoldTheBattle) {
    play(1);
    model()._canBuildTowerData.clear();  // nothing to build from the bar
    guide().exec();
    seconds(0.25f);
    tap(screenOf(1));
    seconds(0.25f);
    EXPECT_FALSE(guide().isRunning());
    EXPECT_EQ(guide()._stage, 2);
    settle();
    seconds(1.25f);
    EXPECT_EQ(guide()._stage, 3);
    EXPECT_FALSE(guide().isRunning());

    // The hero gone while a step waits for its run.
    guide()._stage = 6;
    model()._player->_isLive = false;
    ui().startCallback(true);
    seconds(3.05f);
    EXPECT_EQ(guide()._stage, 7);
    EXPECT_FALSE(guide().isRunning());
    EXPECT_TRUE(g_playerInteraction->_enableInter);
}

TEST_F(GuideLessonsTest, TheSecondLevelPointsAtTheBoxAndHasEachItemPlacedOnItsCell) {
    for (const int lang : {LangConfig::kChinese, LangConfig::kEnglish}) {
        SCOPED_TRACE(lang);
        play(2, lang);
        seconds(0.5f);
        EXPECT_EQ(guide()._stage, 0) << "waits for the start";
        ui().startCallback(false);
        seconds(0.02f);
        EXPECT_EQ(guide()._stage, 1);
        EXPECT_FALSE(guide().isRunning()) << "the hint takes no pause";
        const int before = pauses();
        model()._trap = {{.id = 1, .num = 2}};
        seconds(0.25f);
        ASSERT_EQ(guide()._stage, 2);
        EXPECT_EQ(marks(3), 1);
        EXPECT_EQ(model()._tabData[146], 3);
        model()._trap[0].num = 1;
        seconds(0.02f);
        EXPECT_FALSE(guide().isRunning());
        seconds(0.25f);
        ASSERT_EQ(guide()._stage, 3);
        EXPECT_EQ(model()._tabData[147], 3);
        model()._trap[0].num = 0;
        seconds(0.25f);
        if (lang == LangConfig::kEnglish) {
            EXPECT_EQ(guide()._stage, 3) << "the English lesson ends with its third step";
            EXPECT_EQ(pauses(), before);
            continue;
        }
        ASSERT_EQ(guide()._stage, 4);
        // The far boxes' hands end the step after their pulses; its time-out would too, and only one ends it.
        runActions(1.0f);
        runActions(1.0f);
        runActions(1.05f);
        EXPECT_FALSE(guide().isRunning());
        seconds(3.5f);
        EXPECT_EQ(pauses(), before);
    }
}

TEST_F(GuideLessonsTest, OneItemFromTheFirstBoxEndsTheFirstItemStepAtOnce) {
    play(2);
    ui().startCallback(false);
    seconds(0.02f);
    const int before = pauses();
    model()._trap = {{.id = 1, .num = 1}};
    seconds(0.25f);
    EXPECT_EQ(guide()._stage, 2);
    EXPECT_EQ(pauses(), before);
    seconds(0.25f);
    EXPECT_EQ(guide()._stage, 3);
    EXPECT_TRUE(guide().isRunning());
}

TEST_F(GuideLessonsTest, TheOneStepLessonsWaitForTheirMomentAndEndAsTheyAsk) {
    // The box in the water: the second stage, then any touch, but none while map touches are off.
    play(5);
    g_rungameCenter->_curStageId = 2;
    seconds(0.25f);
    ASSERT_TRUE(guide().isRunning());
    EXPECT_EQ(masks(), 1);
    g_playerInteraction->setInter(false);
    tap(screenOf(1));
    EXPECT_TRUE(guide().isRunning());
    g_playerInteraction->setInter(true);
    tap(screenOf(1));
    EXPECT_FALSE(guide().isRunning());

    // The drawbridge: a run to the switch, then the map held until the bridge is open.
    play(22, LangConfig::kEnglish);
    deviceOn(210);
    ui().startCallback(false);
    seconds(0.25f);
    ASSERT_TRUE(guide().isRunning());
    EXPECT_EQ(caption(), " Step on it and\nsee what happens ");
    tap(screenOf(1));
    EXPECT_TRUE(guide().isRunning());
    tapCell(208);
    seconds(0.02f);
    EXPECT_FALSE(guide().isRunning());
    EXPECT_FALSE(g_playerInteraction->_enableInter);
    seconds(0.1f);
    EXPECT_EQ(guide()._stage, 1);
    _deviceOn = true;
    seconds(0.02f);
    EXPECT_EQ(guide()._stage, 2);
    EXPECT_TRUE(g_playerInteraction->_enableInter);

    // The bonus cards: only for a player holding the last card's goods, over the start panel.
    play(3);
    seconds(0.5f);
    EXPECT_FALSE(guide().isRunning());
    setGoods(5, 1);
    seconds(0.25f);
    ASSERT_TRUE(guide().isRunning());
    EXPECT_TRUE(guide()._cardBuffNovice);
    guide().over();  // the panel, touched
    EXPECT_FALSE(guide()._cardBuffNovice);
    EXPECT_EQ(guide()._stage, 1);
}

}  // namespace
}  // namespace hud_test
