/*
 * Runs actions on nodes of the fixture's scene and checks where the nodes stand, or which
 * callbacks fired, after a known time. The tests move time through the fixture's step(), so the
 * expected values follow from the step lengths. The ActionTiming tests repeat at six frame lengths
 * and get their step counts from stepsUntil(); the others use fixed steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/action/actions.h"
#include "engine/support/engine_fixture.h"

namespace eng {
namespace {

using testing::EngineTest;

class ActionTiming : public EngineTest, public ::testing::WithParamInterface<float> {};

// The frame lengths a phone, a slow phone and odd test steps produce.
INSTANTIATE_TEST_SUITE_P(Steps, ActionTiming, ::testing::Values(1.0f / 60.0f, 1.0f / 30.0f, 0.05f, 0.07f, 0.1f, 0.3f));

// Gives the first step at which the summed time reaches the given seconds: 0.5 s at 0.07 is 7.14,
// so step 8. The 1e-6 keeps a quotient that rounding left a hair above a whole number from adding
// a step.
int stepsUntil(double seconds, float dt) {
    return static_cast<int>(std::ceil(seconds / dt - 1e-6));
}

// The local step hides the fixture's method of that name, hence this->step(). The first callback
// reads it by reference to record the frame it fired in.
TEST_P(ActionTiming, SequenceEndsOnTheStepThatReachesItsTotalDuration) {
    const float dt = GetParam();
    auto node = addNode(*scene);
    int calls = 0;
    int callStep = -1;
    int step = 0;
    node->runAction(Sequence::create({DelayTime::create(0.2f), CallFunc::create([&] { callStep = step; }),
                                      DelayTime::create(0.3f), CallFunc::create([&] { ++calls; })}));
    const int expected = stepsUntil(0.5, dt);
    for (step = 1; step < expected; ++step) {
        this->step(dt);
        ASSERT_EQ(calls, 0) << "finished early at step " << step;
    }
    // The loop leaves step equal to expected, so this last step is numbered too. At 0.3 the 0.2 s
    // call comes in step 1 and the end in step 2.
    this->step(dt);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(callStep, stepsUntil(0.2, dt));
}

TEST_P(ActionTiming, LeftoverTimeFlowsIntoTheNextAction) {
    const float dt = GetParam();
    auto node = addNode(*scene);
    node->runAction(Sequence::create({MoveBy::create(0.2f, {100.0f, 0.0f}), MoveBy::create(0.3f, {0.0f, 300.0f})}));
    // The second move covers 1000 units a second. At 0.07 this is 4 steps, 0.28 s, so y is 80;
    // dropping the 0.01 s left over in the third step would give 70.
    const int steps = stepsUntil(0.25, dt);
    this->step(dt, steps);
    const double t = steps * static_cast<double>(dt);
    EXPECT_NEAR(node->getPositionX(), 100.0, 1e-3);
    EXPECT_NEAR(node->getPositionY(), std::min(300.0, (t - 0.2) * 1000.0), 1e-2);
}

TEST_P(ActionTiming, RepeatAndRepeatForeverKeepTheirRhythm) {
    const float dt = GetParam();
    auto node = addNode(*scene);
    int ticks = 0;
    int repeats = 0;
    node->runAction(
        RepeatForever::create(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++ticks; })})));
    node->runAction(
        Repeat::create(Sequence::create({DelayTime::create(0.25f), CallFunc::create([&] { ++repeats; })}), 3));
    const int steps = stepsUntil(2.0, dt);
    this->step(dt, steps);
    const double elapsed = steps * static_cast<double>(dt);
    // At 0.3 there are 7 steps, 2.1 s, so 21 ticks: three rounds must fit in each step. The 1e-6
    // saves a quotient just under a whole number from being floored one too low.
    EXPECT_EQ(ticks, static_cast<int>(std::floor(elapsed / 0.1 + 1e-6)));
    EXPECT_EQ(repeats, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(EngineTest, SpeedScalesTimeAndCanChangeWhileRunning) {
    auto node = addNode(*scene);
    auto speed = Speed::create(MoveBy::create(1.0f, {100.0f, 0.0f}), 2.0f);
    node->runAction(speed);
    step(0.25f);
    EXPECT_NEAR(node->getPositionX(), 50.0f, 1e-3);
    // The new speed applies from here on: 0.5 s at half speed adds 25 to the 50 already covered.
    speed->setSpeed(0.5f);
    step(0.5f);
    EXPECT_NEAR(node->getPositionX(), 75.0f, 1e-3);
    step(0.5f);
    EXPECT_NEAR(node->getPositionX(), 100.0f, 1e-3);
    EXPECT_TRUE(speed->isDone());
}

TEST_F(EngineTest, ActionsOfANodeOffStageDoNotAdvance) {
    auto loose = Node::create();
    loose->runAction(MoveBy::create(1.0f, {100.0f, 0.0f}));
    step(0.5f);
    EXPECT_EQ(loose->getPositionX(), 0.0f);
    // The half second spent off stage must not be made up, or the next check would see 100.
    scene->addChild(loose);
    step(0.5f);
    EXPECT_NEAR(loose->getPositionX(), 50.0f, 1e-3);
}

TEST_F(EngineTest, PauseStopsOnlyTheNodesOwnActionsAndTimers) {
    auto parent = addNode(*scene);
    auto child = addNode(*parent);
    int ticks = 0;
    parent->runAction(MoveBy::create(1.0f, {100.0f, 0.0f}));
    parent->schedule([&](float) { ++ticks; }, 0.0f, "tick");
    child->runAction(MoveBy::create(1.0f, {100.0f, 0.0f}));
    parent->pause();
    step(0.5f);
    EXPECT_EQ(parent->getPositionX(), 0.0f);
    EXPECT_EQ(ticks, 0);
    EXPECT_NEAR(child->getPositionX(), 50.0f, 1e-3);
    // Actions run on a paused node wait for it too.
    parent->runAction(RotateBy::create(1.0f, 90.0f));
    step(0.5f);
    EXPECT_EQ(parent->getRotation(), 0.0f);
    // The second parked by the pause is not caught up: each action shows half a second, and the
    // every-frame timer one tick.
    parent->resume();
    step(0.5f);
    EXPECT_NEAR(parent->getPositionX(), 50.0f, 1e-3);
    EXPECT_NEAR(parent->getRotation(), 45.0f, 1e-3);
    EXPECT_EQ(ticks, 1);
}

TEST_F(EngineTest, RemovalStopsActionsAndTimersOfTheWholeSubtree) {
    auto parent = addNode(*scene);
    auto child = addNode(*parent);
    int calls = 0;
    parent->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })}));
    child->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })}));
    child->scheduleOnce([&](float) { ++calls; }, 0.1f, "later");
    parent->removeFromParent();
    // Back on stage, actions that were merely suspended would run again, so zero calls proves they
    // were dropped.
    scene->addChild(parent);
    step(0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("later"));
}

TEST_F(EngineTest, ReparentingWithoutCleanupKeepsActionsRunning) {
    auto world = addNode(*scene);
    auto hud = addNode(*scene);
    auto award = addNode(*world);
    award->runAction(MoveBy::create(1.0f, {100.0f, 0.0f}));
    step(0.25f);
    award->removeFromParent(false);
    hud->addChild(award);
    step(0.25f);
    EXPECT_NEAR(award->getPositionX(), 50.0f, 1e-3);
}

TEST_F(EngineTest, RemoveSelfInASequenceEndsTheNodeSafely) {
    std::weak_ptr<Node> watch;
    int after = 0;
    {
        // The inner scope ends this strong reference, so the node can die during the step. The
        // rotation is still unfinished then, and the sequence must not go on to its later actions.
        auto node = addNode(*scene);
        watch = node;
        node->runAction(Sequence::create({DelayTime::create(0.1f), RemoveSelf::create(),
                                          MoveBy::create(0.1f, {10.0f, 0.0f}), CallFunc::create([&] { ++after; })}));
        node->runAction(RotateBy::create(1.0f, 90.0f));
    }
    step(0.15f);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    step(0.15f);
    EXPECT_EQ(after, 0);
}

TEST_F(EngineTest, StopByTagAndLookupByTag) {
    auto node = addNode(*scene);
    auto hurt = MoveBy::create(1.0f, {100.0f, 0.0f});
    hurt->setTag(101);
    node->runAction(hurt);
    node->runAction(RotateBy::create(1.0f, 90.0f));
    EXPECT_EQ(node->getActionByTag(101), hurt.get());
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    node->stopActionByTag(101);
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    EXPECT_NEAR(node->getRotation(), 45.0f, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(EngineTest, ActionStartedFromACallbackAdvancesFromTheNextFrame) {
    auto node = addNode(*scene);
    node->runAction(CallFunc::create([&] { node->runAction(MoveBy::create(1.0f, {100.0f, 0.0f})); }));
    // The callback fires in this step, but its new move gets none of the step's time.
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    step(0.5f);
    EXPECT_NEAR(node->getPositionX(), 50.0f, 1e-3);
}

}  // namespace
}  // namespace eng
