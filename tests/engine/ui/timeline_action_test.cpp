/*
 * Plays named timeline actions on the sample layout and compares node properties with the time
 * that has passed. An action is started through the shared player by file name and action name,
 * and it advances when the test steps frames. At 30 frames per second a step of 0.1 s is 3
 * timeline frames, which is how the expected values are worked out. The main subject is the upper
 * panel, which slideUp moves from y = 980 to 1080.
 */
#include <gtest/gtest.h>

#include "engine/ui/timeline_player.h"
#include "engine/ui/ui_loader.h"
#include "engine/ui/widget.h"
#include "ui_test_fixture.h"

namespace eng::ui {
namespace {

class TimelineActionTest : public UiTest {
protected:
    // A fatal failure here keeps the test body from running, so the tests may use the tree without
    // checking it again.
    void SetUp() override {
        UiTest::SetUp();
        root = addSampleLayout();
        ASSERT_TRUE(root);
        up = seekByName(*root, "upPanel");
    }

    std::shared_ptr<Widget> root;
    // Borrowed from the tree, so it is valid only as long as that tree lives.
    Node* up = nullptr;
};

TEST_F(TimelineActionTest, EndsAfterItsLengthAndCallsBackOnce) {
    int ended = 0;
    // 15 frames at 30 per second: half a second.
    auto action = TimelinePlayer::getInstance().playActionByName("sample.ExportJson", "slideUp", [&] { ++ended; });
    ASSERT_TRUE(action);
    EXPECT_DOUBLE_EQ(action->getDuration(), 0.5);
    // After 0.4 s the action is at frame 12 of 15, so the panel must be strictly between its two
    // ends.
    step(0.1f, 4);
    EXPECT_EQ(ended, 0);
    EXPECT_GT(up->getPositionY(), 980.0f);
    EXPECT_LT(up->getPositionY(), 1080.0f);
    step(0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(up->getPositionY(), 1080.0f);
    step(0.1f, 5);
    EXPECT_EQ(ended, 1);
    // A finished action must leave its node, or it would go on being updated.
    EXPECT_EQ(root->getNumberOfRunningActions(), 0u);
}

TEST_F(TimelineActionTest, AppliesEasedSteppedAndOpacityTracks) {
    Node* marker = seekByPath(*root, "upPanel/marker");
    Node* bar = seekByName(*root, "bar");
    TimelinePlayer::getInstance().playActionByName("sample.ExportJson", "slideUp");
    // The first frame already shows frame 0's values.
    step(0.0f);
    EXPECT_EQ(bar->getOpacity(), 0);
    step(0.1f);  // frame 3 of 15; quadOut is ahead of linear
    // Linear motion would be at 980 + 100 * 3 / 15 = 1000 here, so anything above that shows the
    // easing at work.
    EXPECT_GT(up->getPositionY(), 980.0f + 100.0f * 3.0f / 15.0f);
    EXPECT_TRUE(marker->isVisible());
    step(0.25f);  // frame 10.5: the visibility key at 10 has switched
    EXPECT_FALSE(marker->isVisible());
    EXPECT_EQ(bar->getOpacity(), 255);
}

TEST_F(TimelineActionTest, LoopingActionCallsBackEveryPass) {
    int passes = 0;
    // 12 frames: 0.4 s a pass.
    TimelinePlayer::getInstance().playActionByName("sample.ExportJson", "pulse", [&] { ++passes; });
    Node* button = seekByName(*root, "pauseBtn");
    // One second holds passes ending at 0.4 s and 0.8 s, which gives two calls.
    step(0.1f, 10);
    EXPECT_EQ(passes, 2);
    // 0.2 s into the third pass: frame 6, the top of the pulse.
    EXPECT_NEAR(button->getScaleX(), 1.2f, 1e-4f);
    // Left running, the third pass would end within the next 0.4 s and raise the count to 3.
    TimelinePlayer::getInstance().stopActionByName("sample.ExportJson", "pulse");
    step(0.4f);
    EXPECT_EQ(passes, 2);
}

TEST_F(TimelineActionTest, PausesWithTheTreeAndRefusesUnknownNames) {
    int ended = 0;
    TimelinePlayer::getInstance().playActionByName("sample.ExportJson", "slideUp", [&] { ++ended; });
    // Pausing the root holds the action too, although it was started through the player: a whole
    // second passes without the end callback.
    root->pause();
    step(1.0f);
    EXPECT_EQ(ended, 0);
    root->resume();
    step(0.5f);
    EXPECT_EQ(ended, 1);

    testing::internal::CaptureStderr();
    // An unknown action and an unknown file both give a null action.
    EXPECT_FALSE(TimelinePlayer::getInstance().playActionByName("sample.ExportJson", "spin"));
    EXPECT_FALSE(TimelinePlayer::getInstance().playActionByName("other.ExportJson", "slideUp"));
    const std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("no timeline action \"spin\""), std::string::npos) << out;
}

TEST_F(TimelineActionTest, PlaysOnTheLatestTreeOfTheFile) {
    // The same file is built twice. The player finds trees by file name and must take the one
    // built last, leaving the first panel at 980.
    auto second = widgetFromFile("sample.ExportJson");
    scene->addChild(second);
    TimelinePlayer::getInstance().playActionByName("sample.ExportJson", "slideUp");
    step(0.5f);
    EXPECT_FLOAT_EQ(seekByName(*second, "upPanel")->getPositionY(), 1080.0f);
    EXPECT_FLOAT_EQ(up->getPositionY(), 980.0f);
}

TEST_F(TimelineActionTest, EndCallbackMayRemoveTheTree) {
    Node* tree = root.get();
    // The callback takes a raw pointer, because a shared one stored in the action could keep the
    // tree alive and the weak pointer would not expire. The tree is thus removed from inside its
    // own running action, which has to survive that.
    TimelinePlayer::getInstance().playActionByName("sample.ExportJson", "slideUp",
                                                   [tree] { tree->removeFromParent(); });
    const std::weak_ptr<Widget> watch = root;
    // With the test's own reference gone, removal from the scene can free the tree.
    root.reset();
    step(0.6f);
    step(0.1f);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace eng::ui
