/*
 * Checks the order in which touches and keys reach listeners, and which listeners they reach.
 * Input goes in through the director's handleTouch and handleKey, and the listeners write what
 * they hear into a log or a local vector that is compared with the expected sequence. Scene-graph
 * listeners depend on their node: its place in the tree, its visibility, its paused state and
 * whether it is on stage. A listener's return value from began decides whether it gets the end,
 * and a claiming listener that swallows hides the touch from those after it.
 */
#include "engine/core/event_dispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/support/engine_fixture.h"

namespace eng {
namespace {

using Phase = EventDispatcher::TouchPhase;
using testing::EngineTest;

class TouchDispatch : public testing::EngineTest {
protected:
    // A node covering the screen with a one-by-one listener that logs its name and claims every touch.
    std::shared_ptr<EventListenerTouchOneByOne> listen(Node& node, const std::string& name, bool swallow,
                                                       bool claim = true) {
        auto listener = std::make_shared<EventListenerTouchOneByOne>();
        listener->setSwallowTouches(swallow);
        // The return value is the claim: with claim false the listener is asked at began and then
        // hears no end for that touch.
        listener->onTouchBegan = [this, name, claim](Touch&, Event&) {
            log.push_back(name + " began");
            return claim;
        };
        listener->onTouchEnded = [this, name](Touch&, Event&) { log.push_back(name + " ended"); };
        director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, &node);
        return listener;
    }

    // Both phases use the same touch id 0, so the end goes to the listeners that claimed the
    // began.
    void tap() {
        director().handleTouch(Phase::Began, 0, {10.0f, 10.0f});
        director().handleTouch(Phase::Ended, 0, {10.0f, 10.0f});
    }

    // Grows across taps, so a test that taps twice clears it in between to see the second tap
    // alone.
    std::vector<std::string> log;
};

TEST_F(TouchDispatch, TopmostNodeIsAskedFirstAndSwallowingStopsTheRest) {
    auto back = addNode(*scene, 0);
    auto front = addNode(*scene, 5);
    auto frontChild = addNode(*front, -1);  // drawn before front, still above back
    // The listeners are added in the order back, frontChild, front, which differs from the
    // expected order, so the result has to come from the tree and not from registration.
    listen(*back, "back", false);
    listen(*frontChild, "frontChild", false);
    listen(*front, "front", false);
    tap();
    // All three claim and none swallows, so each hears both phases, and the ends come in the same
    // order as the begans.
    EXPECT_EQ(log, (std::vector<std::string>{"front began", "frontChild began", "back began", "front ended",
                                             "frontChild ended", "back ended"}));

    log.clear();
    // At z 10 it lies above front at z 5. It claims and swallows, so the three listeners below
    // hear neither phase.
    auto modal = addNode(*scene, 10);
    listen(*modal, "modal", true);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"modal began", "modal ended"}));
}

// The order is kept between touches: every change that can move a listener must show in the next touch.
TEST_F(TouchDispatch, OrderFollowsZAndTreeChangesBetweenTouches) {
    auto panelA = addNode(*scene, 0);
    auto panelB = addNode(*scene, 1);
    auto a = addNode(*panelA);
    auto b = addNode(*panelB);
    // Neither listener claims, so a tap logs just the begans and the log reads as the plain asking
    // order.
    listen(*a, "a", false, false);
    listen(*b, "b", false, false);
    const auto order = [this] {
        log.clear();
        tap();
        return log;
    };
    using Log = std::vector<std::string>;
    // panelB at z 1 lies above panelA at z 0, so b comes first although a was added first.
    EXPECT_EQ(order(), (Log{"b began", "a began"}));

    // Now 2 against panelB's 1. The listeners' own nodes are untouched, so the order has to react
    // to a change higher up.
    panelA->setLocalZOrder(2);  // an ancestor's z
    EXPECT_EQ(order(), (Log{"a began", "b began"}));

    // Passing false keeps the listener attached, so b can be put elsewhere in the tree without
    // registering again.
    b->removeFromParent(false);  // moved, listener kept, above its new sibling
    panelA->addChild(b, 1);
    EXPECT_EQ(order(), (Log{"b began", "a began"}));

    // Now 5 against the 1 that b got when it joined panelA.
    a->setLocalZOrder(5);  // the listener's own z
    EXPECT_EQ(order(), (Log{"a began", "b began"}));

    // Both a and b sit under panelA by now, so nothing is left to answer the tap.
    panelA->removeFromParent(false);  // a subtree off the stage, then back below a new listener
    EXPECT_EQ(order(), Log{});
    auto top = addNode(*scene, 3);
    listen(*top, "top", false, false);
    // Coming back at z 0 puts the panel under top at z 3. Inside it a at 5 still precedes b at 1,
    // so the subtree keeps its own order.
    scene->addChild(panelA, 0);
    EXPECT_EQ(order(), (Log{"top began", "a began", "b began"}));
}

TEST_F(TouchDispatch, UnclaimedTouchesGetNoEndAndPassOnEvenWhenSwallowing) {
    auto back = addNode(*scene, 0);
    auto front = addNode(*scene, 1);
    listen(*back, "back", false);
    // Swallows but does not claim. Swallowing takes effect just for a claimed touch, so back still
    // gets its began, and its end as well.
    listen(*front, "front", true, false);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"front began", "back began", "back ended"}));
}

TEST_F(TouchDispatch, HiddenPausedAndOffStageNodesTakeNoTouches) {
    auto hiddenParent = addNode(*scene, 3);
    auto hidden = addNode(*hiddenParent);
    auto paused = addNode(*scene, 2);
    auto offStage = Node::create();
    auto plain = addNode(*scene, 1);
    // The first three listeners swallow, so if one of them wrongly took the touch, plain would log
    // nothing and the test would fail.
    listen(*hidden, "hidden", true);
    listen(*paused, "paused", true);
    listen(*offStage, "offStage", true);
    listen(*plain, "plain", false);
    // The parent is hidden, not the listener's own node, so visibility has to be looked up through
    // the ancestors.
    hiddenParent->setVisible(false);
    paused->pause();
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"plain began", "plain ended"}));

    log.clear();
    // Once resumed, paused at z 2 lies above plain at z 1 and swallows, so plain drops out of the
    // log.
    paused->resume();
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"paused began", "paused ended"}));
}

TEST_F(TouchDispatch, FixedPrioritiesSurroundTheSceneGraph) {
    auto node = addNode(*scene);
    listen(*node, "node", false);
    auto early = std::make_shared<EventListenerTouchOneByOne>();
    early->onTouchBegan = [this](Touch&, Event&) {
        log.push_back("early");
        return false;
    };
    auto late = std::make_shared<EventListenerTouchOneByOne>();
    late->onTouchBegan = [this](Touch&, Event&) {
        log.push_back("late");
        return false;
    };
    // Added in reverse on purpose of the check: the number decides, with -1 before the scene graph
    // and 1 after it. Neither of the two claims, so node alone hears the end.
    director().getEventDispatcher().addEventListenerWithFixedPriority(late, 1);
    director().getEventDispatcher().addEventListenerWithFixedPriority(early, -1);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"early", "node began", "late", "node ended"}));
}

TEST_F(TouchDispatch, AllAtOnceListenersGetWhatWasNotSwallowed) {
    auto field = addNode(*scene, 0);
    auto all = std::make_shared<EventListenerTouchAllAtOnce>();
    // Collects over both taps, so an unchanged size after the second tap means that nothing more
    // arrived.
    std::vector<Vec2> began;
    all->onTouchesBegan = [&](const std::vector<Touch*>& touches, Event&) {
        for (const Touch* t : touches) {
            began.push_back(t->getLocation());
        }
    };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(all, field.get());
    tap();
    // An assert, because the next line reads element 0 and must not run on an empty vector.
    ASSERT_EQ(began.size(), 1u);
    EXPECT_EQ(began[0], Vec2(10.0f, 10.0f));

    auto modal = addNode(*scene, 1);
    // The one-by-one listener claims and swallows the second tap, which leaves nothing for the
    // all-at-once listener.
    listen(*modal, "modal", true);
    tap();
    EXPECT_EQ(began.size(), 1u);
}

TEST_F(TouchDispatch, AListenerRemovedDuringDispatchIsNotCalledAgain) {
    auto a = addNode(*scene, 1);
    auto b = addNode(*scene, 0);
    listen(*b, "b", false);
    auto listener = std::make_shared<EventListenerTouchOneByOne>();
    listener->onTouchBegan = [&](Touch&, Event&) {
        // Runs while the touch is still on its way to b. The local pointer keeps the node alive,
        // so the empty log shows that dispatch skips the listener, not that its node was
        // destroyed.
        b->removeFromParent();
        // Not claiming lets the touch travel on, so b would have been asked next had it stayed.
        return false;
    };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, a.get());
    tap();
    EXPECT_TRUE(log.empty());
}

TEST_F(EngineTest, KeyboardListenersHearKeysOnlyWhileTheirNodeIsOnStage) {
    auto node = Node::create();
    std::vector<KeyCode> released;
    auto listener = std::make_shared<EventListenerKeyboard>();
    listener->onKeyReleased = [&](KeyCode key, Event&) { released.push_back(key); };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node.get());
    // The node has no parent yet, so this release goes unheard.
    director().handleKey(KeyCode::Back, false);
    scene->addChild(node);
    // A press. The listener sets just the release callback, so this adds nothing to the vector.
    director().handleKey(KeyCode::Back, true);
    director().handleKey(KeyCode::Back, false);
    director().handleKey(KeyCode::Home, false);
    // The listener is kept, but its node is off stage again, so the last release is not recorded.
    node->removeFromParent(false);
    director().handleKey(KeyCode::Back, false);
    EXPECT_EQ(released, (std::vector<KeyCode>{KeyCode::Back, KeyCode::Home}));
}

}  // namespace
}  // namespace eng
