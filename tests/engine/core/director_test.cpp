/*
 * Checks how the director fits the design area to a window, and how it changes scenes and ends.
 * The fit tests set a frame size and a policy, then compare the visible size and convert points
 * both ways; the resize tests go on to change the window and expect the first layout to survive.
 * The scene tests rely on step() to run a frame, because a scene change waits for one.
 */
#include <gtest/gtest.h>

#include "engine/support/engine_fixture.h"

namespace eng {
namespace {

using testing::EngineTest;

// FIXED_WIDTH keeps a width of 1920 and lets the height follow the window: 2048 by 1536 gives 1920
// * 1536 / 2048 = 1440. EXACT_FIT keeps 1920 by 1080 whatever the window's shape.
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
    // Window y grows downwards and design y upwards, so window y 0 becomes the full visible
    // height.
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

// The start size and policy fix the layout; the resized window only decides where it shows. From
// 1280 by 720 to 1600 by 700 the smaller scale is 700 / 1080 = 0.648, so 1920 becomes 1244.44 wide
// and each side bar takes 177.78.
struct ResizeCase {
    Size start;
    ResolutionPolicy policy;
    Size resized;
    // Where the kept area shows in the resized window.
    Rect viewport;
};

class WindowResize : public EngineTest, public ::testing::WithParamInterface<ResizeCase> {};

// Scenes are laid out once for the area the fit rule gave at start: after a resize that area stays whole, in the
// middle of the window at one scale, and touches land where it shows.
TEST_P(WindowResize, KeepsTheStartAreaWholeBetweenBars) {
    const ResizeCase& c = GetParam();
    director().setFrameSize(c.start);
    director().setResolutionPolicy(c.policy);
    // Taken before the resize, as the size that must not change.
    const Size laidOut = director().getVisibleSize();
    // Unlike setFrameSize(), this keeps the layout and only moves and scales the viewport.
    director().resizeFrame(c.resized);
    EXPECT_EQ(director().getVisibleSize(), laidOut);
    EXPECT_EQ(director().getWinSize(), laidOut);
    EXPECT_EQ(scene->getContentSize(), laidOut);
    const Rect& shown = director().getViewport();
    EXPECT_NEAR(shown.getMinX(), c.viewport.getMinX(), 0.01);
    EXPECT_NEAR(shown.getMinY(), c.viewport.getMinY(), 0.01);
    EXPECT_NEAR(shown.size.width, c.viewport.size.width, 0.01);
    EXPECT_NEAR(shown.size.height, c.viewport.size.height, 0.01);
    // An EXACT_FIT start may stretch: 1680 by 720 scales x by 0.875 and y by 0.667. After the
    // resize both must agree.
    EXPECT_FLOAT_EQ(director().getScaleX(), director().getScaleY());
    // The viewport's corners are the visible area's corners, both ways.
    const Vec2 bottomLeft = director().windowToDesign({shown.getMinX(), shown.getMaxY()});
    const Vec2 topRight = director().windowToDesign({shown.getMaxX(), shown.getMinY()});
    EXPECT_NEAR(bottomLeft.x, 0.0f, 0.01);
    EXPECT_NEAR(bottomLeft.y, 0.0f, 0.01);
    // The tolerance is wider because a small window magnifies rounding: at 320 by 180 one window
    // unit is six design units.
    EXPECT_NEAR(topRight.x, laidOut.width, 0.05);
    EXPECT_NEAR(topRight.y, laidOut.height, 0.05);
    // The bars are equal on both sides, so centre maps to centre in each case.
    const Vec2 back = director().designToWindow({laidOut.width / 2.0f, laidOut.height / 2.0f});
    EXPECT_NEAR(back.x, c.resized.width / 2.0f, 0.01);
    EXPECT_NEAR(back.y, c.resized.height / 2.0f, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowResize,
                         ::testing::Values(
                             // Wider than at start: bars at the sides.
                             ResizeCase{
                                 {1280, 720}, ResolutionPolicy::FIXED_WIDTH, {1600, 700}, {177.78f, 0, 1244.44f, 700}},
                             // Taller: bars above and below.
                             ResizeCase{{1280, 720}, ResolutionPolicy::FIXED_WIDTH, {1440, 900}, {0, 45, 1440, 810}},
                             ResizeCase{{1280, 720}, ResolutionPolicy::FIXED_WIDTH, {720, 1280}, {0, 437.5f, 720, 405}},
                             // A 16:10 start keeps its taller area when the window turns 16:9.
                             ResizeCase{{1440, 900}, ResolutionPolicy::FIXED_WIDTH, {1280, 720}, {64, 0, 1152, 720}},
                             // A stretched start keeps the design area, now at its own aspect.
                             ResizeCase{{1680, 720}, ResolutionPolicy::EXACT_FIT, {1280, 720}, {0, 0, 1280, 720}},
                             ResizeCase{{1680, 720}, ResolutionPolicy::EXACT_FIT, {320, 180}, {0, 0, 320, 180}}));

TEST_F(EngineTest, ASizeAtStartRefitsByTheRuleAgain) {
    director().setFrameSize({1280.0f, 720.0f});
    director().resizeFrame({1600.0f, 700.0f});
    // Drops what the resize kept: the height is worked out anew as 1440 and the viewport fills the
    // window, with no bars.
    director().setFrameSize({2048.0f, 1536.0f});
    EXPECT_NEAR(director().getVisibleSize().height, 1440.0f, 0.01);
    EXPECT_EQ(director().getViewport(), Rect(0.0f, 0.0f, 2048.0f, 1536.0f));
}

TEST_F(EngineTest, ReplaceSceneTakesEffectAtTheStartOfTheNextFrame) {
    auto next = Node::create<Scene>("next");
    bool oldExited = false;
    scene->setOnExitCallback([&] { oldExited = true; });
    director().replaceScene(next);
    // The request only waits here; the old scene stays on stage until the next step, so code still
    // running in the current frame keeps its scene.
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
    // Three more frames are asked for, but the count stays at the one from before end().
    step(0.1f, 3);
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(director().isEnded());
    EXPECT_FALSE(scene->isRunning());
}

TEST_F(EngineTest, TouchesStillDownAreCancelledWhenTheSceneChanges) {
    auto node = addNode(*scene);
    int cancelled = 0;
    auto listener = std::make_shared<EventListenerTouchOneByOne>();
    // Returning true claims the touch, which a one-by-one listener needs to do to hear about its
    // later phases.
    listener->onTouchBegan = [](Touch&, Event&) { return true; };
    listener->onTouchCancelled = [&](Touch&, Event&) { ++cancelled; };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node.get());
    // No end follows this touch, so the scene change has to close it with a cancel.
    director().handleTouch(EventDispatcher::TouchPhase::Began, 3, {5.0f, 5.0f});
    director().replaceScene(Node::create<Scene>("other"));
    // The change happens in this step, and the cancel must arrive exactly once.
    step(0.1f);
    EXPECT_EQ(cancelled, 1);
}

}  // namespace
}  // namespace eng
