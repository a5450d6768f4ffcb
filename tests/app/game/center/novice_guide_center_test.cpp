// The tutorial's chain of steps on the fixture battles: when queued steps become due and start, what ends them,
// the pause count each holds, its pieces and their actions, the build-place restrictions and a fresh tutorial per
// battle.
#include "app/game/center/novice_guide_center.h"

#include <gtest/gtest.h>

#include "app/game/battle_fixture.h"
#include "app/game/center/player_interaction_center.h"
#include "engine/action/actions.h"

namespace {

using Step = NoviceGuideCenter::Step;

class GuideEngineTest : public battle_test::BattleTest {
protected:
    void play(int level) {
        enterAndStart(level);
        installHud();
        _pausesAtStart = model()._gamePauseCount;
    }
    NoviceGuideCenter& guide() { return *g_noviceGuideCenter; }
    // The pause counts the tutorial holds.
    int held() const { return g_gameModel->_gamePauseCount - _pausesAtStart; }
    // A step that notes when its start and end actions run.
    Step noted(double delay, const std::string& name) {
        return {.delay = delay,
                .codeStart = [this, name] { _journal.push_back(name + " start"); },
                .codeEnd = [this, name] { _journal.push_back(name + " end"); }};
    }

    int _pausesAtStart = 0;
    std::vector<std::string> _journal;
};

TEST_F(GuideEngineTest, QueuedStepsBecomeDueInTurnAndStartOnlyOnceTheirDelayHasRunOut) {
    play(1);
    guide().addWaitGuide(3, noted(0.0, "third"));  // out of turn: waits for the chain
    guide().addWaitGuide(2, noted(0.2, "second"));
    guide().addWaitGuide(1, noted(0.2, "first"));
    guide().addWaitGuide(1, noted(5.0, "again"));  // the due step keeps the delay and actions it was given
    guide().update(0.15f);
    EXPECT_FALSE(guide().isRunning());
    guide().update(0.1f);
    ASSERT_TRUE(guide().isRunning());
    EXPECT_EQ(guide()._stage, 1);
    EXPECT_EQ(held(), 1);
    EXPECT_FALSE(guide().isAllowUIOpt());
    // Delays and time-outs run on while the battle is paused.
    guide().update(100.0f);
    EXPECT_TRUE(guide().isRunning()) << "a step without a time-out waits";

    guide().forceOver();  // the first record may be ended by any touch
    EXPECT_FALSE(guide().isRunning());
    EXPECT_EQ(held(), 0);
    EXPECT_TRUE(guide().isAllowUIOpt());
    guide().update(0.15f);
    EXPECT_FALSE(guide().isRunning()) << "never before its own delay";
    guide().update(0.1f);
    EXPECT_EQ(guide()._stage, 2);
    guide().over();
    guide().update(0.01f);
    EXPECT_EQ(guide()._stage, 3);
    EXPECT_EQ(_journal,
              (std::vector<std::string>{"first start", "first end", "second start", "second end", "third start"}));
}

TEST_F(GuideEngineTest, AStepForWhichTheLanguageHasNoRecordIsNeverQueued) {
    play(1);
    EXPECT_TRUE(guide().hasGuide());
    EXPECT_TRUE(guide().hasGuide(8));
    EXPECT_FALSE(guide().hasGuide(9));
    guide().addWaitGuide(9, noted(0.0, "ninth"));
    guide()._stage = 8;
    guide().update(1.0f);
    EXPECT_FALSE(guide().isRunning());
    EXPECT_TRUE(_journal.empty());
}

TEST_F(GuideEngineTest, ATimedStepEndsOnTheFirstFrameBeyondItsTimeAndItsSuccessorCountsInThatFrame) {
    play(2);                                // the second level's first record lasts 3 s
    model()._trap = {{.id = 1, .num = 5}};  // so that its item lesson leaves the second step running
    guide().addWaitGuide(1, noted(0.0, "first"));
    guide().addWaitGuide(2, noted(0.005, "second"));
    guide().update(0.01f);
    ASSERT_EQ(guide()._stage, 1);
    for (int i = 0; i < 3; ++i) guide().update(1.0f);
    EXPECT_TRUE(guide().isRunning()) << "exactly its time is not beyond it";
    guide().update(0.01f);
    EXPECT_EQ(guide()._stage, 2);
    EXPECT_EQ(_journal, (std::vector<std::string>{"first start", "first end", "second start"}));
}

TEST_F(GuideEngineTest, OnlyATouchStepEndsOnATouchAndAKeptPauseStaysWhenTheHudIsUnlocked) {
    struct Case {
        int step;
        bool endsOnTouch;
    };
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.step);
        play(1);
        guide()._stage = c.step - 1;
        guide().addWaitGuide(c.step, noted(0.0, "step"));
        guide().update(0.01f);
        guide().forceOver();
        EXPECT_EQ(guide().isRunning(), !c.endsOnTouch);
        EXPECT_EQ(held(), c.endsOnTouch ? 0 : 1);
    }
    guide().over(true);
    EXPECT_EQ(held(), 1);
    EXPECT_TRUE(guide().isAllowUIOpt());
    // Nothing runs any more, so a late caller gives back nothing.
    guide().over();
    EXPECT_EQ(held(), 1);
}

TEST_F(GuideEngineTest, AStepsPiecesGoWithItAndTheirActionsCanNoLongerEndTheNextStep) {
    play(1);
    guide().addWaitGuide(1, noted(0.0, "first"));
    guide().addWaitGuide(2, noted(0.0, "second"));
    guide().update(0.01f);
    auto piece = eng::Node::create<eng::Node>();
    _hud->addChild(piece);
    piece->runAction(
        eng::Sequence::create({eng::DelayTime::create(1.0f), eng::CallFunc::create([this] { guide().over(); })}));
    auto gone = eng::Node::create<eng::Node>();
    guide().addCtrl(piece);
    guide().addCtrl(gone);  // removed itself already: passed over
    guide().over();
    EXPECT_EQ(piece->getParent(), nullptr);
    guide().update(0.01f);
    ASSERT_EQ(guide()._stage, 2);
    runActions(2.0f);
    EXPECT_TRUE(guide().isRunning());
    EXPECT_EQ(held(), 1);
}

TEST_F(GuideEngineTest, ARestoreGivesBackTheMarksOfBeforeTheFirstRestrictionAndKeepsOtherChanges) {
    play(1);
    std::vector<int>& marks = model()._tabData;
    ASSERT_GE(marks.size(), 11u);
    marks[2] = 2;
    marks[3] = 2;
    marks[4] = 3;
    marks[5] = 4;
    marks[6] = 3;
    const std::vector<int> before = marks;
    guide().forceSetTowerTar({3});
    EXPECT_EQ(marks[2], 0);
    EXPECT_EQ(marks[3], 2);
    guide().forceSetTrapTar({7, 8});
    EXPECT_EQ(marks[4], 0);
    EXPECT_EQ(marks[5], 4) << "special places stay";
    EXPECT_EQ(marks[8], 3);
    marks[10] = 2;  // a place another part of the battle opened meanwhile
    guide().resetTabData();
    std::vector<int> expected = before;
    expected[10] = 2;
    EXPECT_EQ(marks, expected);
}

TEST_F(GuideEngineTest, EveryBattleHasAFreshTutorialThatBindsTheHeroOnlyOnTheFirstLevel) {
    play(1);
    EXPECT_EQ(guide()._playerBehaviourStatus, 1);
    guide()._stage = 5;
    guide()._playerBehaviourStatus = 0;
    play(1);
    EXPECT_EQ(guide()._stage, 0);
    EXPECT_EQ(guide()._playerBehaviourStatus, 1);
    play(2);
    EXPECT_EQ(guide()._playerBehaviourStatus, 0);
}

TEST_F(GuideEngineTest, TheMapIsHeldOnlyWhileTheTutorialItselfSwitchedItsTouchesOff) {
    play(1);
    g_playerInteraction->setInter(false);
    EXPECT_FALSE(guide().holdsMap());
    guide().releaseMap();
    EXPECT_FALSE(g_playerInteraction->_enableInter) << "another part's switch is left alone";
    guide().holdMap(true);
    EXPECT_TRUE(guide().holdsMap());
    guide().releaseMap();
    EXPECT_TRUE(g_playerInteraction->_enableInter);
    EXPECT_FALSE(guide().holdsMap());
}

}  // namespace
