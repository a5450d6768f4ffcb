// The battle director's frame and pause: counted and forced pauses, what runs while paused, the path warning,
// the freeze of the world, the hero's idle switch and the world layer's touches.
#include "app/game/game_ctrl.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/game/battle_fixture.h"
#include "app/game/center/dec_frame_center.h"
#include "app/game/center/luck_center.h"
#include "app/game/center/novice_guide_center.h"
#include "app/game/center/player_interaction_center.h"
#include "app/game/center/rungame_center.h"
#include "app/game/object/trap/powder_keg.h"
#include "engine/action/action_manager.h"
#include "engine/action/composite_actions.h"
#include "engine/core/touch.h"
#include "support/scoped_globals.h"

namespace {

using battle_test::g_journal;

// Removes the lines about fonts and art files that cannot be opened and keeps the rest, each ended
// by a newline. An empty result means that nothing else was printed.
std::string withoutArtLines(const std::string& printed) {
    std::istringstream lines(printed);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("label: cannot open the font") && !line.ends_with(": no such file")) kept += line + "\n";
    }
    return kept;
}

// The always-running services as the director sees them, counting their calls.
struct Interaction : PlayerInteractionCenter {
    void start() override {}
    void update(float) override { ++updates; }
    // Only counted: a test can then tell one cancel for a whole series of pauses from one cancel
    // per call.
    void cancelAllBuild() override { ++cancels; }
    void clear() override {}
    int updates = 0;
    int cancels = 0;
};
struct Guide : NoviceGuideCenter {
    // Adds up the steps instead of counting calls, so a test sees both that the guide ran in a
    // paused frame and how much time it was given.
    void update(float dt) override { time += dt; }
    void clear() override {}
    bool isAllowUIOpt() const override { return true; }
    void forceOver() override {}
    double time = 0;
};
struct Keg : PowderKeg {
    void update(float dt) override { steps.push_back(dt); }
    std::vector<float> steps;
};

// The battle starts with its own centres, and only then do the counting ones take over, so the
// counts begin at zero after the start.
class GameCtrlTest : public battle_test::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        enterAndStart();
        fakes.set(g_playerInteraction, &interaction);
        fakes.set(g_noviceGuideCenter, &guide);
    }
    void TearDown() override {
        // The battle's own centres are back before it ends, so the exit releases what it made.
        fakes.restore();
        BattleTest::TearDown();
    }
    bool paused() { return model()._gameIsPause; }

    Interaction interaction;
    Guide guide;
    LuckCenter luck;
    test::ScopedGlobals fakes;
};

TEST_F(GameCtrlTest, CountedPausesRunAgainOnlyWhenEveryOneIsAnswered) {
    installHud();
    model().addRevocationBuild(10, 8, 1);
    model()._fdWarnState = 1;
    // Discards what was noted so far, so the comparison at the end lists only what the pauses and
    // resumes caused.
    events();
    ctrl().pause();
    ctrl().pause();
    ctrl().resume();
    EXPECT_TRUE(paused());
    // One of the two pauses is still open here, so the undo entry must survive the first resume.
    EXPECT_EQ(model()._revocationBuildList.size(), 1u);
    ctrl().resume();
    EXPECT_FALSE(paused());
    EXPECT_TRUE(model()._revocationBuildList.empty());
    EXPECT_EQ(interaction.cancels, 1);
    EXPECT_EQ(model()._fdWarnState, 0);
    // Two pauses and two resumes give a single on and a single off: the HUD hears of a change of
    // state, not of each call.
    EXPECT_EQ(events(), (std::vector<std::string>{"PauseUiAct on", "PauseUiAct off", "undo hidden"}));
}

TEST_F(GameCtrlTest, AStrayResumeChangesNothingSoLaterPausesStillWork) {
    testing::internal::CaptureStderr();
    ctrl().resume();
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "GameCtrl:resume: no pause to resume; ignored\n");
    // The count must not drop to -1, or the next pause would only bring it back to 0 and no longer
    // hold the battle.
    EXPECT_EQ(model()._gamePauseCount, 0);
    ctrl().pause();
    ctrl().resume();
    EXPECT_FALSE(paused());
    // Nor can it end the bomb's freeze.
    ctrl().forcePause();
    testing::internal::CaptureStderr();
    ctrl().resume();
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(paused());
    ctrl().forceResume();
    EXPECT_FALSE(paused());
}

TEST_F(GameCtrlTest, ACountedPauseOutlivesTheBombsFreezeAndACountedResumeEndsIt) {
    // The bomb set off while the player's pause panel is open: the panel's pause stays after the bomb.
    ctrl().pause();
    ctrl().forcePause();
    // The freeze is kept apart from the count: it stays at 1 for the panel, and forceResume below
    // does not use it up.
    EXPECT_EQ(model()._gamePauseCount, 1);
    ctrl().forceResume();
    EXPECT_TRUE(paused());
    ctrl().resume();
    EXPECT_FALSE(paused());

    // A panel opened and closed while the bomb flies: the world thaws with the panel's resume.
    ctrl().forcePause();
    ctrl().pause();
    // The count returns to 0 here, and that ends the forced pause as well. The forceResume that
    // follows finds the battle already running and must leave it so.
    ctrl().resume();
    EXPECT_FALSE(paused());
    ctrl().forceResume();
    EXPECT_FALSE(paused());
}

TEST_F(GameCtrlTest, PausedFramesStopTheBattleClockButNotTheAlwaysRunningServices) {
    Keg keg;
    test::ScopedGlobals withKeg;
    withKeg.set(g_powderKeg, &keg);
    Base* enemy = make("zhangyu");
    // Two running frames give the enemy a live time of 2/60 and the services two updates before
    // the pause.
    frames(2);
    const int frameNum = g_decFrameCenter->_frameNum;
    const double time = model()._gameTime;
    ctrl().pause();
    // Emptied after the pause call, so the journal would show only what the paused frames do to
    // objects.
    g_journal.events.clear();
    frames(30);
    EXPECT_DOUBLE_EQ(model()._gameTime, time);
    EXPECT_EQ(g_decFrameCenter->_frameNum, frameNum);
    EXPECT_DOUBLE_EQ(enemy->_liveTime, 2.0f / 60.0f);
    EXPECT_TRUE(g_journal.events.empty());
    // The 2 running frames and the 30 paused ones both count.
    EXPECT_EQ(interaction.updates, 32);
    EXPECT_NEAR(guide.time, 32.0 / 60.0, 1e-6);
    // Only the paused frames step the keg through g_powderKeg: 30 steps here, and still 30 after
    // the running frame below.
    ASSERT_EQ(keg.steps.size(), 30u);
    EXPECT_FLOAT_EQ(keg.steps[0], 1.0f / 60.0f);  // the last scaled step
    ctrl().resume();
    frames(1);
    EXPECT_EQ(keg.steps.size(), 30u);
    EXPECT_NEAR(model()._gameTime, time + 1.0 / 60.0, 1e-9);
    // Every running frame wipes the enemies' previous-position marks.
    EXPECT_EQ(static_cast<Object*>(enemy)->getStatus(StatusSlot::prevPos)["ischk"].asInt(), 0);
    EXPECT_TRUE(static_cast<Object*>(enemy)->getStatus(StatusSlot::prevPos).isTable());
}

TEST_F(GameCtrlTest, APathWarningHoldsTheBattleForTwoSecondsAndComesAtMostEveryFive) {
    GameModel& m = model();
    // Puts the model in the state of a warning that has just begun: timer at zero, state 1 and one
    // counted pause for the timer to answer.
    const auto warn = [&] {
        m._fdWarn = false;
        m._fdWarnDt = 0;
        m._fdWarnState = 1;
        ctrl().pause();
    };
    frames(1);  // paused frames time the warning with the step of the last running frame
    warn();
    // 119 frames are about 1.98 seconds and 121 about 2.02, so the check does not depend on the
    // summed steps meeting 2 exactly.
    frames(119);
    EXPECT_TRUE(paused());
    frames(2);
    EXPECT_FALSE(paused());
    EXPECT_EQ(m._fdWarnState, 0);
    EXPECT_FALSE(m._fdWarn);
    // 121 + 176 = 297 frames, or 4.95 seconds since the warning; four more make 301, just past 5.
    // The timer thus counts from the start of the warning, through its pause and on into the
    // running battle.
    frames(3 * 60 - 4);
    EXPECT_FALSE(m._fdWarn);
    frames(4);
    EXPECT_TRUE(m._fdWarn);

    // A resume from elsewhere ends the warning first; the timer then resumes nothing more.
    warn();
    // The count is back to 0 two seconds before the timer is due. If the timer still resumed, that
    // would be a stray resume, which prints a line, so the silence checked below proves it did
    // not.
    ctrl().resume();
    EXPECT_EQ(m._fdWarnState, 0);
    testing::internal::CaptureStderr();
    frames(3 * 60);
    // The stage runner's countdown labels, clocks and arrows find no font or art in this build; those lines are
    // not the timer's.
    EXPECT_EQ(withoutArtLines(testing::internal::GetCapturedStderr()), "");
    EXPECT_EQ(m._gamePauseCount, 0);
}

TEST_F(GameCtrlTest, TheFreezeSparesNodesTaggedFromTheThresholdButNotTheirChildren) {
    auto kept = eng::Node::create();
    // The threshold itself is spared and one below it is not, which pins the boundary. The child
    // is judged by its own tag, although its parent is spared.
    kept->setTag(GameCtrl::ThresholdTag);
    auto child = eng::Node::create();
    child->setTag(GameCtrl::ThresholdTag - 1);
    kept->addChild(child);
    _world->addChild(kept);
    eng::ActionManager& actions = eng::Director::getInstance().getActionManager();
    // The third node is the world's first child, put there by the battle itself; it stands for the
    // ordinary nodes.
    for (eng::Node* node : {kept.get(), child.get(), _world->getChildren().front().get()}) {
        actions.addAction(eng::DelayTime::create(10.0f), node, false);
    }
    ctrl().pause();
    EXPECT_FALSE(actions.isTargetPaused(kept.get()));
    EXPECT_TRUE(actions.isTargetPaused(child.get()));
    EXPECT_TRUE(actions.isTargetPaused(_world->getChildren().front().get()));
    ctrl().resume();
    EXPECT_FALSE(actions.isTargetPaused(child.get()));
}

TEST_F(GameCtrlTest, AnIdleHeroStartsANewBreathWhenOneHasRunItsLength) {
    TestPlayer& hero = *model()._player;
    // Half a second is 30 frames of 1/60, and the check below allows one frame either way for
    // rounding in the summed steps.
    hero._curAniTime = 0.5;
    model()._behaviourActState = 1;
    const auto breathing = [&hero] {
        const std::string_view state = hero.getStatus(StatusSlot::curBehaviourState).asString();
        return state == "breath_1" || state == "breath_2";
    };
    int frameCount = 0;
    // The limit of 60 frames lets the test fail instead of looping forever when no breath starts.
    while (!breathing() && frameCount < 60) {
        frames(1);
        ++frameCount;
    }
    EXPECT_NEAR(frameCount, 30, 1);
    EXPECT_TRUE(breathing());
    // The timer starts again from zero with the new breath, so the next one also gets its full
    // length.
    EXPECT_DOUBLE_EQ(model()._breathDt, 0.0);
}

TEST_F(GameCtrlTest, OnlyLuckLevelsDropGoodsAndAgeTheUndoList) {
    fakes.set(g_luckCenter, &luck);
    // The entry has six seconds to age on the default level and must still be there afterwards. On
    // level 2 the same time removes one.
    model().addRevocationBuild(10, 8, 1);
    frames(6 * 60);
    EXPECT_EQ(luck._luckStage, 0) << "the luck centre never ran";
    EXPECT_EQ(model()._revocationBuildList.size(), 1u);

    // The battle's own centres go back before it is left for level 2, as in TearDown. Only the
    // luck centre is replaced again afterwards.
    fakes.restore();
    enterAndStart(2);
    fakes.set(g_luckCenter, &luck);
    model().addRevocationBuild(10, 1, 1);
    frames(6 * 60);
    EXPECT_EQ(luck._luckStage, g_rungameCenter->_curStageId) << "it follows the stages";
    EXPECT_TRUE(model()._revocationBuildList.empty());
}

TEST_F(GameCtrlTest, TouchesCountAsMovedPastSixteenPixelsAndNothingAfterTheBattle) {
    std::vector<std::string> seen;
    model()._touchEvent->connect(this, [&](eng::Touch*, std::string_view phase) { seen.emplace_back(phase); });
    eng::Touch touch(0, {100.0f, 100.0f});
    _world->onTouchBegan(touch);
    // 16 pixels along both axes is about 22.6 in a straight line, yet it does not count as moved:
    // each axis is compared alone and must exceed 16. The next move, 17 on y alone, does count.
    touch.moveTo({116.0f, 84.0f});
    _world->onTouchMoved(touch);
    EXPECT_FALSE(model()._touchIsMoved);
    touch.moveTo({100.0f, 117.0f});
    _world->onTouchMoved(touch);
    EXPECT_TRUE(model()._touchIsMoved);
    _world->onTouchEnded(touch);
    // Listeners hear of both moves, the one within the limit too; only the flag waits for the
    // distance.
    EXPECT_EQ(seen, (std::vector<std::string>{"Begin", "Move", "Move", "End"}));
    EXPECT_FALSE(model()._touchIsMoved);
    EXPECT_EQ(model()._curTouchPoint, GameModel::kNoTouch);
    EXPECT_EQ(model()._lastTouchPoint, (eng::Vec2{100.0f, 117.0f}));

    // The fixture still holds the world node after the battle has gone. Touches and updates that
    // reach it then must do nothing, so the list stays at four phases.
    ctrl().exitGame();
    _world->onTouchBegan(touch);
    _world->onTouchEnded(touch);
    _world->update(1.0f / 60.0f);
    EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
