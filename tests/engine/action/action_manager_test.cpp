// The manager's bookkeeping under battle churn: many targets stopped in one frame, some from inside the step,
// while the others keep their order and their time; and nodes made where dead ones were.
#include "engine/action/action_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/action/actions.h"
#include "engine/support/engine_fixture.h"

namespace eng {
namespace {

using testing::EngineTest;

TEST_F(EngineTest, StoppingManyTargetsKeepsTheOthersInOrderAndOnTime) {
    constexpr int kCount = 40;
    constexpr int kRemoved = 38;
    std::vector<std::shared_ptr<Node>> nodes;
    std::vector<int> fired;
    for (int i = 0; i < kCount; ++i) {
        nodes.push_back(addNode(*scene));
        nodes.back()->runAction(MoveBy::create(1.0f, {100.0f, 0.0f}));
    }
    // Every node's call fires in the same frame, in the order the nodes got their first action; the calls of
    // nodes 1 and 2 stop nodes 5 and 7, later in that order, from inside the step.
    for (int i = 0; i < kCount; ++i) {
        nodes[i]->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&, i] {
                                                  fired.push_back(i);
                                                  if (i == 1 || i == 2) nodes[i * 2 + 3]->stopAllActions();
                                              })}));
    }
    step(0.25f);
    // Outside the step: every third node, and one taken off the tree with its actions.
    for (int i = 0; i < kCount; i += 3) {
        nodes[i]->stopAllActions();
    }
    nodes[kRemoved]->removeFromParent();
    step(0.25f);
    // Found by lookup after the frame's sweep has moved the slots that stayed.
    constexpr int kLate = 31;
    nodes[kLate]->stopAllActions();
    step(0.25f);

    std::vector<int> expectedFired;
    for (int i = 0; i < kCount; ++i) {
        const bool stopped = i % 3 == 0 || i == 5 || i == 7 || i == kRemoved;
        if (!stopped) expectedFired.push_back(i);
        const bool running = !stopped && i != kLate;
        EXPECT_NEAR(nodes[i]->getPositionX(), stopped ? 25.0f : running ? 75.0f : 50.0f, 1e-3) << i;
        EXPECT_EQ(nodes[i]->getNumberOfRunningActions(), running ? 1u : 0u) << i;
    }
    EXPECT_EQ(fired, expectedFired);
    EXPECT_EQ(director().getActionManager().getNumberOfRunningActions(), expectedFired.size() - 1);
}

TEST_F(EngineTest, ANodeMadeWhereADeadOneWasInheritsNothing) {
    ActionManager& manager = director().getActionManager();
    std::shared_ptr<Action> orphan;
    for (int round = 0; round < 20; ++round) {
        {
            // Paused with actions while it dies inside a frame's step (the allocator hands its memory on).
            auto dying = addNode(*scene);
            dying->pause();
            orphan = dying->runAction(MoveBy::create(1.0f, {10.0f, 0.0f}));
            dying->runAction(CallFunc::create([] {}));
            dying->resume();
            dying->runAction(RemoveSelf::create());
        }
        step(0.1f);
        auto next = addNode(*scene);
        EXPECT_EQ(next->getNumberOfRunningActions(), 0u);
        EXPECT_FALSE(manager.isTargetPaused(next.get()));
        next->runAction(MoveBy::create(1.0f, {100.0f, 0.0f}));
        // Stopping the dead node's action reaches nothing, whoever lives at its address now.
        next->stopAction(orphan.get());
        step(0.5f);
        EXPECT_NEAR(next->getPositionX(), 50.0f, 1e-3) << round;
        next->removeFromParent();
    }
    EXPECT_EQ(manager.getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace eng
