// The scenes of start-up and their order: health notice, opening or title screen, and the loading scene between
// later scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "app/common/assets_manager.h"
#include "app/common/scene_manager.h"
#include "app/flow/game_session.h"
#include "app/game/center/player_data_center.h"
#include "app/scenes/loading_scene.h"
#include "app/scenes/opening_scene.h"
#include "engine/core/event_dispatcher.h"
#include "engine/scene/label.h"
#include "native/recording_bridge.h"

namespace flow_test {
namespace {

using SceneFlow = GameSession;

// Counts lines equal to the whole text, so a record with another level or number is not counted.
// The bridge outlives both starts of the first test, where a count that stays 1 shows that the
// second start adds no record.
long levelUpRecords(const test::RecordingBridge& bridge) {
    const auto lines = bridge.analyticsLines();
    return std::count(lines.begin(), lines.end(), "itemPurchase 升级到1 1 0");
}

// Both phases use touch id 0 and the same point with no frame run between them, so this is a tap
// without movement or holding time. What the tap sets off shows only in the frames the caller runs
// afterwards.
void tapAt(const eng::Vec2& point) {
    eng::Director& director = eng::Director::getInstance();
    director.handleTouch(eng::EventDispatcher::TouchPhase::Began, 0, point);
    director.handleTouch(eng::EventDispatcher::TouchPhase::Ended, 0, point);
}

// The walk visits every descendant, and the null check keeps the first label ending in a percent
// sign. The result is null if there is none. The pointer owns nothing, so look the label up again
// after a scene change.
eng::Label* percentLabel() {
    eng::Label* found = nullptr;
    eng::Director::getInstance().getRunningScene()->forEachDescendant([&found](eng::Node& node) {
        auto* label = dynamic_cast<eng::Label*>(&node);
        if (found == nullptr && label != nullptr && label->getString().ends_with("%")) found = label;
    });
    return found;
}

TEST_F(SceneFlow, FirstAndSecondRunOfTheChineseBuild) {
    test::RecordingBridge bridge;
    start(LangConfig::kChinese, "ios");
    EXPECT_EQ(sceneName(), "game_counsel_scene");
    // The notice stays 2 s, then fades for 0.21 s before the next scene is asked for.
    seconds(2.2);
    // 2.2 s is 0.01 s short of the 2.21 s the notice takes, so it must still be up here; the next
    // two frames carry it past the end.
    EXPECT_EQ(sceneName(), "game_counsel_scene");
    frames(2);
    EXPECT_EQ(sceneName(), "opening_scene");
    EXPECT_EQ(g_sceneManager->getCurScene(), "opening_scene");
    EXPECT_EQ(g_playerDataCenter->kvNumber("is_first_run", -1), 0);
    EXPECT_EQ(levelUpRecords(bridge), 1);

    // Skipping goes to the title screen through the loading scene.
    const eng::Node* skip = nullptr;
    // Each match overwrites the one before, so the last button of the walk is taken, unlike the
    // first match in percentLabel.
    eng::Director::getInstance().getRunningScene()->forEachDescendant([&skip](eng::Node& node) {
        if (node.getClassName() == "Button") skip = &node;
    });
    ASSERT_NE(skip, nullptr);
    // The origin is a corner of the box; five units inwards on both axes put the tap inside the
    // button instead of on its edge.
    tapAt(skip->getWorldBoundingBox().origin + eng::Vec2{5.0f, 5.0f});
    ASSERT_TRUE(runUntilScene("loading_scene", 60));
    ASSERT_TRUE(runUntilScene("start_scene"));
    EXPECT_EQ(g_sceneManager->getCurScene(), "start_scene");

    // The record says it was played: the next start shows the notice, then the title screen at once.
    start(LangConfig::kChinese, "ios");
    // 2.25 s is 0.04 s more than the notice needs, which leaves room for the change of scene.
    seconds(2.25);
    EXPECT_EQ(sceneName(), "start_scene");
    EXPECT_EQ(levelUpRecords(bridge), 1);
}

// The two starts are the same call; only the record left by the first makes the second skip the
// opening. Later tests start twice for this reason, to begin on the title screen.
TEST_F(SceneFlow, EnglishBuildHasNoHealthNotice) {
    start(LangConfig::kEnglish);
    EXPECT_EQ(sceneName(), "opening_scene");
    start(LangConfig::kEnglish);
    EXPECT_EQ(sceneName(), "start_scene");
    EXPECT_EQ(g_sceneManager->getCurScene(), "start_scene");
}

TEST_F(SceneFlow, OpeningEndsByItselfWhenNotSkipped) {
    start(LangConfig::kEnglish);
    ASSERT_EQ(sceneName(), "opening_scene");
    // The bound is 3600 where the skipping test gives 60, because no touch shortens the opening
    // here.
    ASSERT_TRUE(runUntilScene("loading_scene", 60 * 60));
    ASSERT_TRUE(runUntilScene("start_scene"));
}

TEST_F(SceneFlow, SecondStartStepOfTheOpeningDoesNothing) {
    start(LangConfig::kEnglish);
    auto* opening = dynamic_cast<OpeningScene*>(eng::Director::getInstance().getRunningScene());
    ASSERT_NE(opening, nullptr);
    // Taken before the first call, so that the same layer is looked at after both.
    const eng::Node& uiLayer = *opening->getChildren().front();
    opening->startGame();
    EXPECT_FALSE(opening->_valid);
    seconds(0.3);
    opening->startGame();
    // The first call's action is still running after 0.3 s, so a count of one means the second
    // call added none. A longer wait could let that action end and spoil the count.
    EXPECT_EQ(uiLayer.getNumberOfRunningActions(), 1u);
}

TEST_F(SceneFlow, NothingToLoadEntersOnTheLoadingScenesFirstFrame) {
    start(LangConfig::kEnglish);
    start(LangConfig::kEnglish);
    ASSERT_EQ(sceneName(), "start_scene");
    // The title screen asks for itself, which still leads through the loading scene. An empty
    // batch has to read as 100%, not as a division by zero loads.
    g_sceneManager->enterScene("start_scene");
    frames(1);
    ASSERT_EQ(sceneName(), "loading_scene");
    ASSERT_NE(percentLabel(), nullptr);
    EXPECT_EQ(percentLabel()->getString(), "100%");
    frames(1);
    EXPECT_EQ(sceneName(), "start_scene");
}

TEST_F(SceneFlow, TargetIsEnteredOnlyAfterTheLastLoadOfTheBatch) {
    start(LangConfig::kEnglish);
    start(LangConfig::kEnglish);
    // One real request (a missing file, which completes at the next frame) stands for the 149th of 150 loads.
    g_assetsManager->_resData["tollgate_scene"] = {"fz_flow_absent.png"};
    g_sceneManager->enterScene("tollgate_scene");
    // Set after the request and before any frame: the one real load then finishes on top of these
    // numbers, 148 + 1 = 149 of 150.
    g_assetsManager->_texCountNum = 150;
    g_assetsManager->_texLoadedNum = 148;
    frames(3);
    ASSERT_EQ(sceneName(), "loading_scene");
    EXPECT_EQ(g_assetsManager->_texLoadedNum, 149);
    // 149 / 150 is 99.33 percent, and the ceiling makes it 100%. The label can thus read full
    // while a load is still open, so entry has to depend on the counts, not on the text.
    EXPECT_EQ(percentLabel()->getString(), "100%");
    // The loading scene is never the current scene: it still names the one that was left.
    EXPECT_EQ(g_sceneManager->getCurScene(), "start_scene");
    // Counts the 150th load by hand, as no real request stands behind it; with 150 of 150 the
    // scene may be entered.
    ++g_assetsManager->_texLoadedNum;
    frames(2);
    EXPECT_EQ(sceneName(), "tollgate_scene");
    EXPECT_EQ(g_sceneManager->getCurScene(), "tollgate_scene");
}

TEST_F(SceneFlow, RealLoadsOfTheLevelSelectCompleteBeforeItIsEntered) {
    start(LangConfig::kEnglish);
    start(LangConfig::kEnglish);
    g_sceneManager->enterScene("tollgate_scene");
    ASSERT_TRUE(runUntilScene("tollgate_scene", 120));
    EXPECT_EQ(g_assetsManager->_texLoadedNum, g_assetsManager->_texCountNum);
    // Keeps the equality above from passing on an empty batch, as 0 == 0.
    EXPECT_GT(g_assetsManager->_texCountNum, 30);
}

TEST(LoadingPercent, IsTheCeilingOfTheProgress) {
    // 0.371 goes up to 38%, while 7.0 / 100.0 must stay 7%: in doubles, 0.07 * 100 comes out
    // slightly above 7, and a bare ceiling would give 8%.
    const struct {
        double progress;
        const char* text;
    } cases[] = {{0.0, "0%"},         {0.37, "37%"},           {0.371, "38%"},
                 {7.0 / 100.0, "7%"}, {149.0 / 150.0, "100%"}, {1.0, "100%"}};
    for (const auto& c : cases) {
        EXPECT_EQ(LoadingScene::percentText(c.progress), c.text) << c.progress;
    }
}

TEST_F(SceneFlow, EnglishLoadingHintIsTwoBlanks) {
    start(LangConfig::kEnglish);
    start(LangConfig::kEnglish);
    g_sceneManager->enterScene("tollgate_scene");
    frames(1);
    ASSERT_EQ(sceneName(), "loading_scene");
    bool blanks = false;
    // The or keeps an earlier match when later labels hold other text.
    eng::Director::getInstance().getRunningScene()->forEachDescendant([&blanks](eng::Node& node) {
        if (const auto* label = dynamic_cast<eng::Label*>(&node)) blanks = blanks || label->getString() == "  ";
    });
    EXPECT_TRUE(blanks);
}

TEST_F(SceneFlow, UnknownSceneIsPrintedAndChangesNothing) {
    start(LangConfig::kEnglish);
    start(LangConfig::kEnglish);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(g_app->enterScene("no_such_scene"));
    const std::string out = testing::internal::GetCapturedStderr();
    // Gives a change of scene asked for by mistake the frame it would need to show.
    frames(1);
    EXPECT_EQ(sceneName(), "start_scene");
    EXPECT_NE(out.find("----------------------------------------\nERROR: module 'no_such_scene' not found"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("stack traceback:"), std::string::npos);
}

TEST_F(SceneFlow, ATargetThatCannotBeEnteredLeavesTheAskerWhereItIs) {
    start(LangConfig::kEnglish);
    start(LangConfig::kEnglish);
    ASSERT_EQ(sceneName(), "start_scene");
    // No scene module, or a module but no texture list: refused before anything is released or loaded.
    MyApp::registerScene("fz_flow_unlisted",
                         [](const std::vector<std::string>&) { return eng::Node::create<eng::Scene>(); });
    for (const char* name : {"fz_flow_nowhere", "fz_flow_unlisted"}) {
        // Held, so that the new title screen cannot take its address.
        const std::shared_ptr<eng::Node> asker = eng::Director::getInstance().getRunningScene()->shared_from_this();
        testing::internal::CaptureStderr();
        g_sceneManager->enterScene(name);
        frames(1);
        // Read before running on, since the loading scene is only passed through on the way back.
        const std::string between = sceneName();
        const bool back = runUntilScene("start_scene");
        const std::string out = testing::internal::GetCapturedStderr();
        EXPECT_EQ(between, "loading_scene") << name;
        EXPECT_TRUE(back) << name;
        EXPECT_NE(eng::Director::getInstance().getRunningScene(), asker.get()) << "a new title screen, whole again";
        EXPECT_NE(out.find(std::string("scene ") + name + " cannot be entered"), std::string::npos) << out;
    }

    // A scene whose building fails: printed, and the loading scene goes back to the scene that asked.
    MyApp::registerScene("fz_flow_broken", [](const std::vector<std::string>&) -> std::shared_ptr<eng::Scene> {
        throw std::runtime_error("fz_flow_broken cannot be built");
    });
    // The empty list is what sets this case apart from fz_flow_unlisted: the scene counts as
    // listed with nothing to load, so the attempt gets as far as the creator that throws.
    g_assetsManager->_resData["fz_flow_broken"] = {};
    testing::internal::CaptureStderr();
    g_sceneManager->enterScene("fz_flow_broken");
    frames(1);
    const std::string first = sceneName();
    const bool back = runUntilScene("start_scene");
    const std::string out = testing::internal::GetCapturedStderr();
    EXPECT_EQ(first, "loading_scene");
    EXPECT_TRUE(back);
    EXPECT_EQ(g_sceneManager->getCurScene(), "start_scene");
    EXPECT_NE(out.find("fz_flow_broken cannot be built"), std::string::npos) << out;
    EXPECT_NE(out.find("entering fz_flow_broken failed"), std::string::npos) << out;
}

}  // namespace
}  // namespace flow_test
