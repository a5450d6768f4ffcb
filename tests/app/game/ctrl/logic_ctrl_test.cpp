/*
 * Pins down how the runner decides state packets by comparing the exact log of controller hooks. A
 * test posts packets to an actor, runs frames and reads the log; a packet may start a controller,
 * refresh, pause or stop the current one, wait in the queue or be dropped. Within a frame,
 * finished controllers end first, then the queued packets are decided, and new controllers begin
 * last. Controller numbers follow creation order, so one controller too many or too few shifts the
 * names that later checks expect.
 */
#include "app/game/ctrl/logic_ctrl.h"

#include <gmock/gmock.h>

#include "test_actors.h"

namespace {

using namespace test_actors;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The cast is unchecked: it holds only for controllers that the test classes created.
std::string nameOf(const Control* ctrl) {
    return static_cast<const TestCtrl*>(ctrl)->name();
}

// A sender that wants to hear of its packets, as the hook tower's pull skill does.
struct Sender : StateMesReceiver {
    // Keeps a copy of each message, so a test can look at it after the frame that sent it.
    void acceptMes(const StateMes& message) override { heard.push_back(message); }
    std::vector<StateMes> heard;
};

// The runner is #1 and the actor #2, so an actor's controllers count from #3.

TEST_F(RunnerTest, TwoPacketsForAnIdleSlotMakeOneControllerThenRefreshIt) {
    TestActor& shark = enemy();
    post(shark, "chase", "ChaseCtrl", record({{"target", 1}}));
    post(shark, "chase", "ChaseCtrl", record({{"target", 2}}));
    frame();
    // The second packet is decided before the controller begins, so it refreshes #3 instead of
    // making a #4.
    EXPECT_THAT(heard(), ElementsAre("ChaseCtrl#3 init", "ChaseCtrl#3 refresh", "ChaseCtrl#3 begin"));
    EXPECT_EQ(running(shark)->_refreshed["target"], Value(2));
    EXPECT_EQ(running(shark)->_stateName, fsmTables().stateNameToInfo.find("chase"));
    EXPECT_EQ(running(shark)->_ctrlState, StateType::running);
}

TEST_F(RunnerTest, AWaitingPacketIsDecidedAgainEveryFrameBehindTheQueuedOnes) {
    TestActor& shark = enemy();
    post(shark, "catapult", "ThrowCtrl");
    frame();
    post(shark, "chase", "ChaseCtrl");
    post(shark, "speedUp", "SpeedUpCtrl");
    frame();
    frame();
    // The chase waits behind the throw through both frames, while the speedUp posted after it got
    // its own slot and became #4. A waiting packet does not block the ones behind it.
    ASSERT_EQ(shark._logicCtrl->_waitQueue.size(), 1u);
    EXPECT_EQ(shark._logicCtrl->_waitQueue.back().className->key(), "ChaseCtrl");
    post(shark, "goToPos", "GoToPosCtrl");
    running(shark)->setState(StateType::finish);
    // Reading the log also empties it, so the next check sees only the hooks of the frame that
    // follows.
    heard();
    frame();
    // The throw ends first; then the chase and the walk are decided in the order they were queued.
    EXPECT_THAT(heard(), ElementsAre("ThrowCtrl#3 finish", "ChaseCtrl#5 init", "ChaseCtrl#5 pause",
                                     "GoToPosCtrl#6 init", "GoToPosCtrl#6 begin"));
    // The chase got the freed slot first and was then paused by the walk, so it is stacked without
    // ever having begun.
    ASSERT_EQ(stack(shark).size(), 1u);
    EXPECT_EQ(nameOf(stack(shark)[0]), "ChaseCtrl#5");
    EXPECT_THAT(shark._logicCtrl->_waitQueue, IsEmpty());
}

TEST_F(RunnerTest, AThrownChaseComesBackAndResumesInTheFrameTheThrowEnds) {
    TestActor& shark = thrownChaser();
    EXPECT_THAT(heard(), ElementsAre("ChaseCtrl#3 init", "ChaseCtrl#3 begin", "ChaseCtrl#3 pause", "ThrowCtrl#4 init",
                                     "ThrowCtrl#4 begin"));
    running(shark)->setState(StateType::finish);
    frame();
    EXPECT_THAT(heard(), ElementsAre("ThrowCtrl#4 finish", "ChaseCtrl#3 resume"));
    EXPECT_EQ(running(shark)->name(), "ChaseCtrl#3");
    EXPECT_THAT(stack(shark), IsEmpty());
    // The two left are the runner and the chase.
    EXPECT_EQ(pooled(PoolId::ctrl), 2);  // the ended throw is gone by the end of the pass
}

TEST_F(RunnerTest, DiscardCurStopsTheRunningJobAndDecidesAgainOverTheStackedOne) {
    TestActor& shark = thrownChaser();
    heard();
    post(shark, "devour", "DevourCtrl");
    frame();
    // The chase comes off the stack only to be stopped in its turn: the packet is decided again
    // against it before any resume, so no resume is logged.
    EXPECT_THAT(heard(),
                ElementsAre("ThrowCtrl#4 stop", "ChaseCtrl#3 stop", "DevourCtrl#5 init", "DevourCtrl#5 begin"));
    EXPECT_THAT(stack(shark), IsEmpty());
}

TEST_F(RunnerTest, ReplaceStopsAControllerThatCannotPause) {
    TestActor& shark = thrownChaser(record({{"cannotPause", true}}));
    // The pause is tried first and fails, hence both a pause and a stop for #3; only then is the
    // throw created.
    EXPECT_THAT(heard(), ElementsAre("ChaseCtrl#3 init", "ChaseCtrl#3 begin", "ChaseCtrl#3 pause", "ChaseCtrl#3 stop",
                                     "ThrowCtrl#4 init", "ThrowCtrl#4 begin"));
    EXPECT_THAT(stack(shark), IsEmpty());
}

TEST_F(RunnerTest, AControllerPausedBeforeItBeganIsResumedNeverBegun) {
    TestActor& shark = enemy();
    post(shark, "chase", "ChaseCtrl");
    post(shark, "catapult", "ThrowCtrl");
    frame();
    // Both packets are decided in one pass, so the chase is paused before the begin step is
    // reached.
    EXPECT_THAT(heard(), ElementsAre("ChaseCtrl#3 init", "ChaseCtrl#3 pause", "ThrowCtrl#4 init", "ThrowCtrl#4 begin"));
    running(shark)->setState(StateType::finish);
    frame();
    // A resume has to be enough to set such a controller going, as no begin follows later.
    EXPECT_THAT(heard(), ElementsAre("ThrowCtrl#4 finish", "ChaseCtrl#3 resume"));
}

TEST_F(RunnerTest, ARefusedControllerGivesTheSlotItsStackTopBackAndLeavesTheRegistry) {
    TestActor& shark = chaser();
    post(shark, "catapult", "ThrowCtrl", record({{"refuse", true}}));
    frame();
    // The chase is already paused when the throw refuses at its init, so it has to be resumed in
    // the same frame or the slot would stay empty.
    EXPECT_THAT(heard(), ElementsAre("ChaseCtrl#3 pause", "ThrowCtrl#4 init", "ChaseCtrl#3 resume"));
    EXPECT_EQ(running(shark)->name(), "ChaseCtrl#3");
    EXPECT_EQ(pooled(PoolId::ctrl), 2);
    EXPECT_THAT(shark._logicCtrl->_waitQueue, IsEmpty());
}

TEST_F(RunnerTest, AControllerThatFinishesWhilePacketsAreDecidedStaysCurrentUntilTheNextFrame) {
    TestActor& shark = chaser();
    post(shark, "chase", "ChaseCtrl", record({{"finishOnRefresh", true}}));
    post(shark, "chase", "ChaseCtrl");
    frame();
    // The first packet marks the chase finished, yet the second still refreshes it. Its finish
    // hook is not heard in this frame.
    EXPECT_THAT(heard(), ElementsAre("ChaseCtrl#3 refresh", "ChaseCtrl#3 refresh"));
    EXPECT_EQ(running(shark)->_ctrlState, StateType::finish);
    // Ended at the next update, so a packet of that frame meets an empty slot.
    post(shark, "slide", "SlideCtrl");
    frame();
    EXPECT_THAT(heard(), ElementsAre("ChaseCtrl#3 finish", "SlideCtrl#4 init", "SlideCtrl#4 begin"));
}

TEST_F(RunnerTest, DeathEndsEveryControllerSilentlyAndDropsTheQueue) {
    TestActor& shark = thrownChaser();
    Sender sender;
    post(shark, "inGlueFloor", "InGlueFloorCtrl");
    frame();
    // Built by hand instead of through post, so that the packet carries a sender whose silence can
    // be checked after the death.
    shark._logicCtrl->addWaitStatus(createStateData("pull", "PullCtrl", {}, sender.mesReceiver()));
    post(shark, "chase", "ChaseCtrl");
    heard();
    shark.die();
    std::vector<std::string> ends = heard();
    // Sorted so that the test does not depend on the order in which the controllers are told of
    // the death.
    std::sort(ends.begin(), ends.end());
    EXPECT_THAT(ends, ElementsAre("ChaseCtrl#3 checkDead", "InGlueFloorCtrl#5 checkDead", "ThrowCtrl#4 checkDead"));
    EXPECT_THAT(shark._logicCtrl->_waitQueue, IsEmpty());
    EXPECT_THAT(stack(shark), IsEmpty());
    // A packet posted to a dead actor must not even enter the queue.
    post(shark, "death", "DeathCtrl");
    EXPECT_THAT(shark._logicCtrl->_waitQueue, IsEmpty());
    frame();
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_THAT(sender.heard, IsEmpty());
    EXPECT_EQ(pooled(PoolId::ctrl), 0);
    EXPECT_EQ(pooled(PoolId::enemy), 0);
}

TEST_F(RunnerTest, AnActorThatDiesInsideItsRunnersUpdateStopsTheDecisions) {
    TestActor& shark = enemy();
    post(shark, "chase", "ChaseCtrl");
    post(shark, "catapult", "ThrowCtrl");
    post(shark, "jump", "JumpCtrl");
    globals.set(g_dieOnNextHook, &shark);
    frame();
    // The actor dies in the chase's init, so the chase never begins and the two packets behind it
    // create nothing.
    EXPECT_THAT(heard(), ElementsAre("ChaseCtrl#3 init", "ChaseCtrl#3 checkDead"));
    frame();
    EXPECT_EQ(pooled(PoolId::ctrl), 0);
}

TEST_F(RunnerTest, DiscardNewTellsTheSenderWhileItLives) {
    TestActor& shark = enemy();
    post(shark, "devour", "DevourCtrl");
    frame();
    auto sender = std::make_unique<Sender>();
    shark._logicCtrl->addWaitStatus(createStateData("pull", "PullCtrl", {}, sender->mesReceiver()));
    frame();
    // The pull is discarded while the devouring runs, and its sender gets exactly one message
    // naming the state.
    ASSERT_EQ(sender->heard.size(), 1u);
    EXPECT_EQ(sender->heard[0].stateName, "pull");
    EXPECT_EQ(static_cast<int>(sender->heard[0].mesType), 7);
    shark._logicCtrl->addWaitStatus(createStateData("pull", "PullCtrl", {}, sender->mesReceiver()));
    // The packet is still queued when its sender goes, so the runner must notice that before it
    // reports the discard.
    sender.reset();
    frame();  // a sender gone before its packet is decided is not told
    EXPECT_EQ(running(shark)->name(), "DevourCtrl#3");
}

TEST_F(RunnerTest, AHerosDeathEndsABoxHaulAndARevivalEndsTheDeath) {
    TestActor& player = hero();
    post(player, "openBox", "OpenBoxCtrl");
    frame();
    heard();
    post(player, "death", "DeathCtrl");
    frame();
    EXPECT_THAT(heard(), ElementsAre("OpenBoxCtrl#3 stop", "DeathCtrl#4 init", "DeathCtrl#4 begin"));
    post(player, "goToPos", "GoToPosCtrl");
    post(player, "reborn", "RebornCtrl");
    frame();
    // The walk posted ahead of the revival gets no controller: the one created after the death is
    // #5, the revival.
    EXPECT_THAT(heard(), ElementsAre("DeathCtrl#4 stop", "RebornCtrl#5 init", "RebornCtrl#5 begin"));
}

TEST_F(RunnerTest, SideSlotsRunBesideTheJobAndDecideTheirOwnRepeats) {
    TestActor& shark = enemy();
    post(shark, "chase", "ChaseCtrl");
    post(shark, "inGlueFloor", "InGlueFloorCtrl");
    post(shark, "tuiJin", "TuiJinCtrl");
    post(shark, "inConveyorFloor", "InConveyorFloorCtrl");
    frame();
    heard();
    post(shark, "inGlueFloor", "InGlueFloorCtrl");
    post(shark, "tuiJin", "TuiJinCtrl", record({{"speed", 3}}));
    post(shark, "inConveyorFloor", "InConveyorFloorCtrl");
    post(shark, "devour", "DevourCtrl");
    frame();
    // Each repeat is decided in its own slot: the glue floor ignores it, tuiJin refreshes #5, and
    // the conveyor floor stops #6 for a new #7. The begins come after all decisions and not in
    // packet order, as #8 begins before #7.
    EXPECT_THAT(heard(), ElementsAre("TuiJinCtrl#5 refresh", "InConveyorFloorCtrl#6 stop", "InConveyorFloorCtrl#7 init",
                                     "ChaseCtrl#3 stop", "DevourCtrl#8 init", "DevourCtrl#8 begin",
                                     "InConveyorFloorCtrl#7 begin"));
    EXPECT_EQ(running(shark, "inGlueFloor")->name(), "InGlueFloorCtrl#4");
    EXPECT_EQ(running(shark, "tuiJin")->_refreshed["speed"], Value(3));
}

TEST_F(RunnerTest, PacketsNamingNoStateOrNoControllerArePrintedWithTheActorAndDropped) {
    TestActor& shark = enemy();
    ::testing::internal::CaptureStderr();
    post(shark, "fly", "ChaseCtrl");
    post(shark, "chase", "FlyCtrl");
    post(shark, "chase", "Box");
    const std::string printed = ::testing::internal::GetCapturedStderr();
    // No frame has run: the packets are turned away while being posted, and the printed line names
    // the actor and its number.
    EXPECT_THAT(
        printed,
        HasSubstr("shayu 2: state packet \"fly\" of class \"ChaseCtrl\" dropped: the state is not in the state map"));
    EXPECT_THAT(
        printed,
        HasSubstr("shayu 2: state packet \"chase\" of class \"FlyCtrl\" dropped: the class names no controller"));
    EXPECT_THAT(printed, HasSubstr("\"chase\" of class \"Box\" dropped"));
    EXPECT_THAT(shark._logicCtrl->_waitQueue, IsEmpty());
}

}  // namespace
