/*
 * Drives the title scene through simulated touches and elapsed time, and judges it by its own
 * fields, the global panel pointers and the shell calls recorded by the fixture. Each test enters
 * the scene first; those that need the title free of the sign-in panel claim today's reward before
 * that, because the scene decides about it when the intro ends. Waits are chosen just short of and
 * just past a moment of change, so they depend on the intro's length and on the animation times.
 */
#include "app/scenes/start_scene.h"

#include "app/SDK/platform_guard.h"
#include "app/game/center/sdk_center.h"
#include "app/ui/title_panel_test_support.h"
#include "app/ui/tollgate_ui/attend_layer.h"
#include "app/ui/tollgate_ui/seting_layer.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "native/recording_bridge.h"

namespace {

constexpr float kIntro = 2.0f;  // the forged cover and logo intro: 1.2 s - 0.4 s + 1.2 s

class StartSceneTest : public menu_test::TitlePanelTest {
protected:
    void enterTitle() {
        auto title = eng::Node::create<StartScene>();
        scene = title;
        director().replaceScene(title);
        step();
    }
    // Valid only after enterTitle, which puts a StartScene into the fixture's scene pointer; the
    // cast itself checks nothing.
    StartScene& title() const { return static_cast<StartScene&>(*scene); }
    // Claims today's sign-in so the panel does not open by itself.
    void signInDone() { center->getAttendanceAward(); }
    // Counts entries instead of looking for one, so that a scene started twice by two touches
    // shows up as 2.
    int scenesEntered(const std::string& name) const {
        return static_cast<int>(std::count(shellCalls.begin(), shellCalls.end(), "scene " + name));
    }
    // A spot on the title away from the buttons used here, so a tap there counts as the touch that
    // starts the game.
    eng::Vec2 nowhere() const { return {960, 700}; }
};

TEST_F(StartSceneTest, TouchDuringTheIntroDoesNothingAfterItOneTouchStartsOnce) {
    signInDone();
    enterTitle();
    EXPECT_EQ(g_startScene, &title());
    tap(nowhere());
    waitSeconds(1.0f);
    EXPECT_TRUE(title()._valid);
    EXPECT_EQ(title()._tipLable, nullptr);

    // One second has already passed, so this brings the total to 2.1 s, just beyond the intro. The
    // tip label appears only then, and from that point a touch starts the game.
    waitSeconds(kIntro - 1.0f + 0.1f);
    ASSERT_NE(title()._tipLable, nullptr);
    EXPECT_FALSE(title()._uiAct);
    tap(nowhere());
    EXPECT_FALSE(title()._valid);
    EXPECT_EQ(title()._tipLable, nullptr);
    // The first tap has cleared _valid, so this second one must not start another change. The
    // scene is entered between 0.45 s and 0.55 s later, and the extra second afterwards shows that
    // no second entry follows.
    tap(nowhere());
    waitSeconds(0.45f);
    EXPECT_EQ(scenesEntered("tollgate_scene"), 0);
    waitSeconds(0.1f);
    EXPECT_EQ(scenesEntered("tollgate_scene"), 1);
    waitSeconds(1.0f);
    EXPECT_EQ(scenesEntered("tollgate_scene"), 1);
    EXPECT_EQ(shellCalls.back(), "scene tollgate_scene");
}

TEST_F(StartSceneTest, SignInOpensByItselfWhenTodaysRewardWaits) {
    enterTitle();
    // Checks at 1.9 s and again at 2.1 s, on either side of the intro's end at 2.0 s.
    waitSeconds(kIntro - 0.1f);
    EXPECT_EQ(g_attendLayerUI, nullptr);
    waitSeconds(0.2f);
    ASSERT_NE(g_attendLayerUI, nullptr);
    EXPECT_EQ(g_curPanelLayerUI, g_attendLayerUI);
    // A tap lands on the panel, not on the title's start.
    tap(nowhere());
    EXPECT_TRUE(title()._valid);
}

TEST_F(StartSceneTest, SignInStaysShutWhenAnotherPanelIsOpenAtTheIntrosEnd) {
    enterTitle();
    // The title's buttons already work during the intro.
    tapNamed(title(), "shezhi");
    ASSERT_NE(g_setingLayerUI, nullptr);
    EXPECT_EQ(g_curPanelLayerUI, g_setingLayerUI);
    waitSeconds(kIntro + 0.5f);
    EXPECT_EQ(g_attendLayerUI, nullptr);
    EXPECT_EQ(g_curPanelLayerUI, g_setingLayerUI);
}

TEST_F(StartSceneTest, ReturnButtonDropsInAndClosesAtThePressOnceThePanelIsOpen) {
    signInDone();
    enterTitle();
    tapNamed(title(), "bangzhu");
    ASSERT_NE(g_curPanelLayerUI, nullptr);
    EXPECT_FALSE(title()._rootwidget->seekByName("shezhi")->isVisible());
    ASSERT_TRUE(title().returnBtn->isVisible());
    // Lets the button finish dropping in; it has to rest exactly at _rtBtnOriPos, the point
    // pressed next.
    waitSeconds(0.45f);
    EXPECT_EQ(title().returnBtn->getPosition(), title()._rtBtnOriPos);
    const eng::Vec2 returnAt = title()._rtBtnOriPos;
    // Press and release are sent separately to show that closing begins at the press. The panel
    // turns invalid at once, while g_curPanelLayerUI is cleared only after the closing has played.
    press(returnAt);
    step();
    EXPECT_FALSE(g_curPanelLayerUI->_valid);
    release(returnAt);
    EXPECT_TRUE(title()._rootwidget->seekByName("shezhi")->isVisible());
    EXPECT_FALSE(title().returnBtn->isVisible());
    waitSeconds(0.3f);
    EXPECT_EQ(g_curPanelLayerUI, nullptr);
    EXPECT_FALSE(title()._rootwidget->seekByName("mianze")->isVisible());
}

TEST_F(StartSceneTest, ReturnButtonDoesNotCloseWhileTheOpeningPlays) {
    signInDone();
    enterTitle();
    tapNamed(title(), "qiandao");
    // Only six frames after the panel was asked for, its opening is still running, so the tap on
    // the return button's resting place must be ignored. The long wait would reveal a close that
    // was merely delayed.
    step(6);
    tap(title()._rtBtnOriPos);
    waitSeconds(0.6f);
    ASSERT_NE(g_curPanelLayerUI, nullptr);
    EXPECT_TRUE(g_curPanelLayerUI->_valid);
}

TEST_F(StartSceneTest, QuitEndsAtOnceOnTheAggregatorChannel) {
    signInDone();
    SdkCenter services;
    test::ScopedGlobals scoped;
    scoped.set(g_sdkCenter, &services);
    enterTitle();
    tap({100, 100});
    scoped.restore();
    EXPECT_EQ(std::count(shellCalls.begin(), shellCalls.end(), "exit"), 1);
}

TEST_F(StartSceneTest, PortalAndCarrierBuildsQuitOnlyWhenTheLibraryCallsBack) {
    signInDone();
    test::RecordingBridge native;
    test::PlatformGuard phone("android");
    for (const char* channel : {"portal", "carrier"}) {
        SdkSettings settings;
        settings.channelType = channel;
        SdkCenter services({}, settings, nullptr, [](int) {});
        // Declared after services, so it is destroyed first and puts g_sdkCenter back before the
        // object it points to goes away.
        test::ScopedGlobals scoped;
        scoped.set(g_sdkCenter, &services);
        enterTitle();
        // Entering the title makes calls of its own; clearing both records leaves only what the
        // tap on quit causes.
        native.calls.clear();
        shellCalls.clear();
        tap({100, 100});
        EXPECT_EQ(native.calls.size(), 2u) << channel;
        EXPECT_EQ(std::count(shellCalls.begin(), shellCalls.end(), "exit"), 0) << channel;
        // Only this answer from the library ends the game: the exit count goes from 0 to 1.
        native.answerLast("");
        EXPECT_EQ(std::count(shellCalls.begin(), shellCalls.end(), "exit"), 1) << channel;
    }
}

TEST_F(StartSceneTest, MusicStartsOnlyWhenNonePlays) {
    enterTitle();
    EXPECT_EQ(std::count(shellCalls.begin(), shellCalls.end(), "music music_tollgate"), 1);
    EXPECT_EQ(std::count(shellCalls.begin(), shellCalls.end(), "back key"), 1);
    // The first entry has already recorded a music call, so the list is emptied before entering
    // again with music playing.
    shellCalls.clear();
    musicPlaying = true;
    enterTitle();
    EXPECT_EQ(std::count(shellCalls.begin(), shellCalls.end(), "music music_tollgate"), 0);
}

}  // namespace
