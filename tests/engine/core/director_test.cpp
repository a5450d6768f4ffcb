#include <gtest/gtest.h>

#include "engine/support/engine_fixture.h"

namespace eng {
namespace {

using testing::EngineTest;

struct FitCase {
    Size window;
    ResolutionPolicy policy;
    Size visible;
};

class FitRule : public EngineTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FitRule, VisibleSizeFollowsTheWindow) {
    const FitCase& c = GetParam();
    director().setFrameSize(c.window);
    director().setResolutionPolicy(c.policy);
    EXPECT_NEAR(director().getVisibleSize().width, c.visible.width, 0.01);
    EXPECT_NEAR(director().getVisibleSize().height, c.visible.height, 0.01);
    EXPECT_EQ(director().getVisibleOrigin(), Vec2(0.0f, 0.0f));
    // The window's corners land on the visible area's corners.
    const Vec2 topRight = director().windowToDesign({c.window.width, 0.0f});
    EXPECT_NEAR(topRight.x, c.visible.width, 0.01);
    EXPECT_NEAR(topRight.y, c.visible.height, 0.01);
    const Vec2 back = director().designToWindow(topRight);
    EXPECT_NEAR(back.x, c.window.width, 0.01);
    EXPECT_NEAR(back.y, 0.0f, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Windows, FitRule,
                         ::testing::Values(FitCase{{1920, 1080}, ResolutionPolicy::FIXED_WIDTH, {1920, 1080}},
                                           FitCase{{2048, 1536}, ResolutionPolicy::FIXED_WIDTH, {1920, 1440}},
                                           FitCase{{2340, 1080}, ResolutionPolicy::FIXED_WIDTH, {1920, 886.15f}},
                                           FitCase{{1920, 1080}, ResolutionPolicy::EXACT_FIT, {1920, 1080}},
                                           FitCase{{2048, 1536}, ResolutionPolicy::EXACT_FIT, {1920, 1080}},
                                           FitCase{{2340, 1080}, ResolutionPolicy::EXACT_FIT, {1920, 1080}}));

TEST_F(EngineTest, ReplaceSceneTakesEffectAtTheStartOfTheNextFrame) {
    auto next = Node::create<Scene>("next");
    bool oldExited = false;
    scene->setOnExitCallback([&] { oldExited = true; });
    director().replaceScene(next);
    EXPECT_EQ(director().getRunningScene(), scene.get());
    EXPECT_FALSE(next->isRunning());
    step(1.0f / 60.0f);
    EXPECT_EQ(director().getRunningScene(), next.get());
    EXPECT_TRUE(next->isRunning());
    EXPECT_TRUE(oldExited);
    EXPECT_FALSE(scene->isRunning());
}

TEST_F(EngineTest, EndStopsFramesAndTakesTheSceneOffStage) {
    int frames = 0;
    scene->schedule([&](float) { ++frames; }, 0.0f, "count");
    step(0.1f);
    director().end();
    step(0.1f, 3);
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(director().isEnded());
    EXPECT_FALSE(scene->isRunning());
}

TEST_F(EngineTest, TouchesStillDownAreCancelledWhenTheSceneChanges) {
    auto node = addNode(*scene);
    int cancelled = 0;
    auto listener = std::make_shared<EventListenerTouchOneByOne>();
    listener->onTouchBegan = [](Touch&, Event&) { return true; };
    listener->onTouchCancelled = [&](Touch&, Event&) { ++cancelled; };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node.get());
    director().handleTouch(EventDispatcher::TouchPhase::Began, 3, {5.0f, 5.0f});
    director().replaceScene(Node::create<Scene>("other"));
    step(0.1f);
    EXPECT_EQ(cancelled, 1);
}

}  // namespace
}  // namespace eng
