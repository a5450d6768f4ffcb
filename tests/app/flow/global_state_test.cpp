// What start-up leaves for the whole process: the fit rule, the main model, the update slot, the order of the
// singletons, the back key and the modal boxes' hold on the battle map's touches.
#include <gtest/gtest.h>

#include "app/common/scene_manager.h"
#include "app/flow/game_session.h"
#include "app/game/center/audio_center.h"
#include "app/game/center/player_data_center.h"
#include "app/global_var.h"
#include "app/main_ctrl.h"
#include "app/main_model.h"
#include "app/trackback.h"
#include "app/ui/tollgate_ui/tips_box.h"
#include "engine/core/event_dispatcher.h"
#include "engine/ui/ui_loader.h"
#include "native/recording_bridge.h"

namespace flow_test {
namespace {

using GlobalState = GameSession;

// Walks the whole tree below the running scene and adds one for each node that is a TipsBox, since
// the cast test counts as 0 or 1. A scene must be running.
int openTipsBoxes() {
    int boxes = 0;
    eng::Director::getInstance().getRunningScene()->forEachDescendant(
        [&boxes](eng::Node& node) { boxes += dynamic_cast<TipsBox*>(&node) != nullptr; });
    return boxes;
}

// A full stroke, down then up, with no frame in between; callers step a frame before they count
// boxes.
void releaseKey(eng::KeyCode key) {
    eng::Director::getInstance().handleKey(key, true);
    eng::Director::getInstance().handleKey(key, false);
}

// A missing node fails the test but leaves only this helper, so the caller's next lines still run.
// Both touch phases land on the centre of the node's box within one frame.
void tapNode(const char* name) {
    eng::Node* node = eng::ui::seekByName(*eng::Director::getInstance().getRunningScene(), name);
    ASSERT_NE(node, nullptr) << name;
    const eng::Rect box = node->getWorldBoundingBox();
    const eng::Vec2 centre{box.origin.x + box.size.width / 2.0f, box.origin.y + box.size.height / 2.0f};
    eng::Director::getInstance().handleTouch(eng::EventDispatcher::TouchPhase::Began, 0, centre);
    eng::Director::getInstance().handleTouch(eng::EventDispatcher::TouchPhase::Ended, 0, centre);
}

TEST(FitRule, WideScreensStretchAndShortOnesArePads) {
    // Width over height decides. 1920x1080 gives 1.78 and keeps the fixed width without being a
    // pad, 1920x1200 gives 1.6 and is one, and 1.9 itself already stretches.
    const struct {
        eng::Size window;
        eng::ResolutionPolicy policy;
        bool pad;
    } cases[] = {
        {{2340.0f, 1080.0f}, eng::ResolutionPolicy::EXACT_FIT, false},  // 2.17
        {{1920.0f, 1080.0f}, eng::ResolutionPolicy::FIXED_WIDTH, false},
        {{2048.0f, 1536.0f}, eng::ResolutionPolicy::FIXED_WIDTH, true},
        {{1920.0f, 1200.0f}, eng::ResolutionPolicy::FIXED_WIDTH, true},
        {{1900.0f, 1000.0f}, eng::ResolutionPolicy::EXACT_FIT, false},  // exactly 1.9
    };
    eng::Director& director = eng::Director::getInstance();
    for (const auto& c : cases) {
        director.reset();
        director.setFrameSize(c.window);
        config::apply(director);
        EXPECT_EQ(director.getResolutionPolicy(), c.policy) << c.window.width << "x" << c.window.height;
        // A new model is built for each case once the window size is set, so the pad flag belongs
        // to this window.
        EXPECT_EQ(MainModel()._isPad, c.pad) << c.window.width << "x" << c.window.height;
    }
    // The director is shared by the whole process and this test has no fixture to put it back, so
    // the usual window is restored by hand.
    director.reset();
    director.setFrameSize({1920.0f, 1080.0f});
    config::apply(director);
}

TEST_F(GlobalState, MainModelStartsWithItsDefaults) {
    start(LangConfig::kChinese);
    EXPECT_EQ(g_mainModel->_resType, "png");
    EXPECT_TRUE(g_mainModel->_hasGameCounsel);
    EXPECT_FALSE(g_mainModel->_hasUpdateScene);
    EXPECT_EQ(g_mainModel->_tollgateId, 1);
    EXPECT_FALSE(g_mainModel->_isRePlay);
    EXPECT_EQ(g_mainModel->_gotoLv + g_mainModel->_gotoShengDanLv + g_mainModel->_lvAllStarAct +
                  g_mainModel->_vitIsLackRetBuy,
              0);
    // Starting again drops the first application, so the global now points to a new model; the
    // counsel flag differs by language.
    start(LangConfig::kEnglish);
    EXPECT_FALSE(g_mainModel->_hasGameCounsel);
}

TEST_F(GlobalState, SavedMusicSwitchReachesTheAudioCentreAtStart) {
    start(LangConfig::kEnglish);
    g_playerDataCenter->setMusicSwitch(false, std::nullopt);
    // The data folder is emptied only in SetUp, so this second start reads the switch the first
    // one saved.
    start(LangConfig::kEnglish);
    EXPECT_FALSE(g_audioCenter->_musicIsOpen);
    EXPECT_TRUE(g_audioCenter->_soundIsOpen);
}

TEST_F(GlobalState, UpdateSlotFiresEveryFrameUntilUnscheduled) {
    start(LangConfig::kEnglish);
    int calls = 0;
    float seen = 0.0f;
    // The address of the counter is the key that unscheduleUpdate needs below. The callback refers
    // to locals, so it must not run after they are gone.
    g_mainCtrl->scheduleUpdate(&calls, [&](float dt) {
        ++calls;
        seen += dt;
    });
    frames(3);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(seen, 3 * kStep);
    g_mainCtrl->unscheduleUpdate(&calls);
    frames(2);
    EXPECT_EQ(calls, 3);
}

TEST_F(GlobalState, SoundRefusalsAreClearedOnEveryFrame) {
    start(LangConfig::kEnglish);
    // The refusal is planted by hand; a single frame must empty the whole table.
    g_audioCenter->_flagSoundStaus["sound_btn"] = true;
    frames(1);
    EXPECT_TRUE(g_audioCenter->_flagSoundStaus.empty());
}

TEST_F(GlobalState, BackKeyOpensOneExitConfirmationAtATime) {
    start(LangConfig::kEnglish);
    // The first start meets an empty data folder, the second what the first left there. The test
    // needs start_scene at once, before a frame has run.
    start(LangConfig::kEnglish);
    ASSERT_EQ(sceneName(), "start_scene");
    releaseKey(eng::KeyCode::Back);
    // The second stroke comes before any frame, so the first must already have blocked another
    // box.
    releaseKey(eng::KeyCode::Back);
    frames(1);
    EXPECT_EQ(openTipsBoxes(), 1);
    EXPECT_TRUE(g_exitGameTips);

    tapNode("turnoff");
    frames(1);
    EXPECT_EQ(openTipsBoxes(), 0);
    EXPECT_FALSE(g_exitGameTips);

    releaseKey(eng::KeyCode::Home);
    frames(1);
    EXPECT_EQ(openTipsBoxes(), 0);

    // A box that goes with its scene lets the next back key ask again.
    releaseKey(eng::KeyCode::Back);
    frames(1);
    ASSERT_EQ(openTipsBoxes(), 1);
    // The scene is entered anew under the same name; no button of the box is pressed, yet the flag
    // must fall.
    g_app->enterScene("start_scene");
    frames(1);
    EXPECT_FALSE(g_exitGameTips);
    releaseKey(eng::KeyCode::Back);
    frames(1);
    EXPECT_EQ(openTipsBoxes(), 1);

    tapNode("btn_queren");
    frames(1);
    EXPECT_TRUE(eng::Director::getInstance().isEnded());
}

TEST_F(GlobalState, AndroidBackKeyAsksTheChannelsExitDialog) {
    test::RecordingBridge bridge;
    start(LangConfig::kEnglish, "android");
    start(LangConfig::kEnglish, "android");
    ASSERT_EQ(sceneName(), "start_scene");
    releaseKey(eng::KeyCode::Back);
    frames(1);
    EXPECT_EQ(openTipsBoxes(), 0);
    ASSERT_FALSE(bridge.callbacks.empty());
    EXPECT_EQ(bridge.calls.back().method, "onExit");

    // No further back key is sent, so one exit request receives all three answers: cancel,
    // unreadable text and exit. Only the last may end the game.
    bridge.answerLast(R"({"result":"cancel"})");
    // Capturing starts after the cancel answer, so the text holds what the unreadable one printed.
    testing::internal::CaptureStderr();
    bridge.answerLast("no json here");
    const std::string printed = testing::internal::GetCapturedStderr();
    frames(1);
    EXPECT_FALSE(eng::Director::getInstance().isEnded());
    EXPECT_NE(printed.find("----------------------------------------\nERROR: "), std::string::npos) << printed;

    bridge.answerLast(R"({"result":"exit"})");
    frames(1);
    EXPECT_TRUE(eng::Director::getInstance().isEnded());
}

TEST_F(GlobalState, ModalBoxesHoldTheBattleMapTouchesByOneMemo) {
    start(LangConfig::kEnglish);
    bool mapTouches = true;
    // Declared after the bool that the switch points to, so it is destroyed first.
    test::ScopedGlobals scoped;
    scoped.set(g_playerInteractionSwitch, [&mapTouches] { return &mapTouches; });
    scoped.set(g_gameScene, eng::Director::getInstance().getRunningScene());

    // The first call finds the touches on and remembers that; the second finds them already off.
    GameUiTouchFix(true);
    GameUiTouchFix(true);
    EXPECT_FALSE(mapTouches);
    GameUiTouchFix(false);
    frames(1);
    EXPECT_FALSE(mapTouches);  // back on only after 0.032 s
    // One frame is about 0.017 s, short of the delay; three make 0.05 s, past it.
    frames(2);
    EXPECT_TRUE(mapTouches);
    // The second box remembered nothing: its closing changes nothing.
    mapTouches = false;
    GameUiTouchFix(false);
    frames(3);
    EXPECT_FALSE(mapTouches);

    // Touches already off when a box opens stay off after it.
    GameUiTouchFix(true);
    GameUiTouchFix(false);
    frames(3);
    EXPECT_FALSE(mapTouches);
}

TEST_F(GlobalState, StartUpWithAMissingDataModuleStopsWithThePrintedTrace) {
    const std::filesystem::path empty = dataDir / "empty_res";
    std::filesystem::create_directories(empty);
    // Replaces the roots set in SetUp; start() is not used, as its run would not be guarded.
    useResources({empty.string()});
    MyApp broken;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(protectedCall([&broken] { broken.run(); }));
    const std::string printed = testing::internal::GetCapturedStderr();
    // Searching backwards from position 0 can match only there, so this checks how the text
    // begins.
    EXPECT_EQ(printed.rfind("----------------------------------------\n"
                            "ERROR: res/config/autoPackPlist.json is missing or broken\n\n"
                            "stack traceback:\n",
                            0),
              0u)
        << printed;
    EXPECT_TRUE(printed.ends_with("\n----------------------------------------\n")) << printed;
    // The failure comes before a scene manager or a scene exists, so nothing half started stays
    // behind.
    EXPECT_EQ(g_sceneManager, nullptr);
    EXPECT_EQ(eng::Director::getInstance().getRunningScene(), nullptr);
}

}  // namespace
}  // namespace flow_test
