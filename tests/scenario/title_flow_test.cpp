// The title screen and its panels driven by play scripts through the headless driver, in process: touches at
// design coordinates, fixed steps, the scene tree read back. Scene changes replace the running scene by an empty
// one of the asked name, which is all the title needs of the scenes it leads to.
#include <gtest/gtest.h>

#include <sstream>

#include "app/SDK/platform_guard.h"
#include "app/game/center/audio_center.h"
#include "app/game/center/sdk_center.h"
#include "app/game/other/sqlite.h"
#include "app/global_var.h"
#include "app/scenes/start_scene.h"
#include "app/ui/title_panel_test_support.h"
#include "app/ui/tollgate_ui/attend_layer.h"
#include "engine/audio/silent_audio_engine.h"
#include "engine/driver/script_runner.h"
#include "native/recording_bridge.h"

namespace {

// Where the exports put the controls on a 1920 x 1080 screen.
constexpr const char* kSettingsButton = "1800 970";
constexpr const char* kSignInButton = "1500 970";
constexpr const char* kMusicSwitch = "1110 630";
constexpr const char* kSoundSwitch = "1110 450";
// This spot serves twice: the first tap claims the day's award, and a tap once it is claimed
// closes the panel.
constexpr const char* kClaimButton = "1500 380";
constexpr const char* kBoxConfirm = "960 345";

// Puts a real StartScene on the director and drives it with play(). The scene lives on between
// calls, so a test can run a script, check the record, and go on from the same moment with the
// next script.
class TitleFlow : public menu_test::TitlePanelTest {
protected:
    void SetUp() override {
        TitlePanelTest::SetUp();
        TitleShell& shell = TitleShell::instance();
        shell.enterScene = [this](const std::string& name) {
            shellCalls.push_back("scene " + name);
            director().replaceScene(eng::Node::create<eng::Scene>(name));
        };
        // Leaving the game and hearing the back key use the shipped functions, so the quit tests
        // can check the director itself.
        shell.exitApp = TitleShell::shipped().exitApp;
        shell.listenOnKey = TitleShell::shipped().listenOnKey;
        globals.set(g_exitGameTips, false);
        auto title = eng::Node::create<StartScene>();
        scene = title;
        director().replaceScene(title);
    }

    // Runs the script; gives the driver's exit code, with its output in `out`.
    int play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream err;
        // Drops the output of the previous script, so dumped() sees the text of the latest play()
        // only.
        out.str("");
        const int code = eng::runPlayScript(in, director(), out, err);
        EXPECT_TRUE(err.str().empty()) << err.str();
        return code;
    }
    bool dumped(const std::string& text) const { return out.str().find(text) != std::string::npos; }

    std::ostringstream out;
};

TEST_F(TitleFlow, ATouchDuringTheIntroDoesNothingTwoTouchesAfterItStartOnce) {
    // Claiming the day beforehand keeps the sign-in panel from opening by itself and taking the
    // touches meant for the title.
    center->getAttendanceAward();
    // The first tap falls at 1 second, inside the intro, and the title is still there at 1.8. The
    // two taps at about 2.2 seconds come after it and start the game.
    EXPECT_EQ(play("wait 1\ntap 960 700\nwait 0.8\nexpect-scene start_scene\n"
                   "wait 0.4\ntap 960 700\ntap 960 700\nwait 1\nexpect-scene tollgate_scene\n"),
              eng::ScriptRunner::EXIT_OK);
    // The scene name alone cannot tell one start from two, since both end on tollgate_scene; the
    // log can.
    EXPECT_EQ(std::count(shellCalls.begin(), shellCalls.end(), "scene tollgate_scene"), 1);
}

TEST_F(TitleFlow, SignInOpensByItselfGrantsTheDayAndShowsItDoneTheSameDay) {
    const std::int64_t before = pearls();
    EXPECT_EQ(play("wait 2.6\ndump\n"), eng::ScriptRunner::EXIT_OK);
    EXPECT_TRUE(dumped("AttendLayer")) << out.str();
    EXPECT_EQ(play("tap " + std::string(kClaimButton) + "\nwait 1.2\n"), eng::ScriptRunner::EXIT_OK);
    EXPECT_GT(pearls(), before);
    EXPECT_EQ(play("tap " + std::string(kClaimButton) + "\nwait 0.5\ndump\n"), eng::ScriptRunner::EXIT_OK);
    EXPECT_FALSE(dumped("AttendLayer"));
    // Other code reaches the panel through this global, so closing must clear it or it would point
    // at a panel that is gone.
    EXPECT_EQ(g_attendLayerUI, nullptr);

    // Reopened the same day: the button closes it, nothing more is granted.
    const std::int64_t afterClaim = pearls();
    EXPECT_EQ(play(std::string("tap ") + kSignInButton + "\nwait 0.6\ndump\n"), eng::ScriptRunner::EXIT_OK);
    EXPECT_TRUE(dumped("AttendLayer"));
    EXPECT_EQ(play("tap " + std::string(kClaimButton) + "\nwait 0.5\ndump\n"), eng::ScriptRunner::EXIT_OK);
    EXPECT_FALSE(dumped("AttendLayer"));
    EXPECT_EQ(pearls(), afterClaim);
}

TEST_F(TitleFlow, SwitchesWriteMusicAndSoundAtOnce) {
    center->getAttendanceAward();
    // The script ends with the finger still down, so the checks below prove that the press itself
    // writes the switch, without waiting for the release.
    EXPECT_EQ(play("wait 2.5\ntap " + std::string(kSettingsButton) + "\nwait 0.6\npress " + kMusicSwitch + "\n"),
              eng::ScriptRunner::EXIT_OK);
    EXPECT_EQ(storedKv("music").asInt(-1), 0);
    EXPECT_FALSE(hooks.music);
    // The press has left music at 0, so this tap brings it back to 1, while the single tap on
    // sound takes that from 1 to 0.
    EXPECT_EQ(play(std::string("release ") + kMusicSwitch + "\ntap " + kMusicSwitch + "\ntap " + kSoundSwitch + "\n"),
              eng::ScriptRunner::EXIT_OK);
    EXPECT_EQ(storedKv("music").asInt(-1), 1);
    EXPECT_EQ(storedKv("sound").asInt(-1), 0);
    EXPECT_TRUE(hooks.music);
    EXPECT_FALSE(hooks.sound);
}

TEST_F(TitleFlow, BackKeyAsksToQuitAndTheConfirmEndsTheGame) {
    center->getAttendanceAward();
    EXPECT_EQ(play("wait 0.5\nkey back\nkey back\ndump\n"), eng::ScriptRunner::EXIT_OK);
    EXPECT_TRUE(dumped("您确定要退出游戏吗？")) << out.str();
    // The back key was pressed twice, yet only one box may stand: the second press must not stack
    // another.
    EXPECT_EQ(countOnStage("TipsBox"), 1);
    EXPECT_EQ(play("tap " + std::string(kBoxConfirm) + "\nwait 1\n"), eng::ScriptRunner::EXIT_OK);
    EXPECT_TRUE(director().isEnded());
}

TEST_F(TitleFlow, OnAndroidTheBackKeyAsksTheChannelAndOnlyAnExitAnswerQuits) {
    center->getAttendanceAward();
    test::RecordingBridge native;
    test::PlatformGuard phone("android");
    SdkCenter services({}, SdkSettings::shipped(), nullptr, [](int) {});
    test::ScopedGlobals scoped;
    // Declared after services, so it is destroyed before the object its pointer names.
    scoped.set(g_sdkCenter, &services);
    // The check below compares the whole list of calls, so whatever was recorded while the
    // services were set up has to go first.
    native.calls.clear();
    EXPECT_EQ(play("wait 0.5\nkey back\n"), eng::ScriptRunner::EXIT_OK);
    EXPECT_EQ(native.methods(), std::vector<std::string>{"onExit"});
    EXPECT_EQ(countOnStage("TipsBox"), 0);
    // Broken JSON, another result and no result at all: none of them may end the game.
    for (const char* answer : {"not json", R"({"result":"cancel"})", "{}"}) {
        native.answerLast(answer);
        EXPECT_FALSE(director().isEnded()) << answer;
    }
    // A refused exit must not block the next one: the second press asks again, which makes two
    // callbacks, and the answer goes to the newer.
    EXPECT_EQ(play("key back\n"), eng::ScriptRunner::EXIT_OK);
    EXPECT_EQ(native.callbacks.size(), 2u);
    native.answerLast(R"({"result":"exit"})");
    EXPECT_TRUE(director().isEnded());
}

TEST_F(TitleFlow, QuitButtonEndsTheGameAtOnceOnTheDesktop) {
    center->getAttendanceAward();
    // The tap comes at 0.5 seconds, while the intro still runs, and needs no confirming, unlike
    // the back key.
    EXPECT_EQ(play("wait 0.5\ntap 100 100\nwait 1\n"), eng::ScriptRunner::EXIT_OK);
    EXPECT_TRUE(director().isEnded());
}

// The silent engine, with a log of what it was asked to play.
class ListeningAudio : public eng::SilentAudioEngine {
public:
    // The prefix keeps effects and music apart in the one list, which holds them in the order they
    // were asked for.
    int playEffect(const std::string& file, bool loop) override {
        played.push_back("effect " + file);
        return eng::SilentAudioEngine::playEffect(file, loop);
    }
    void playMusic(const std::string& file, bool loop) override {
        played.push_back("music " + file);
        eng::SilentAudioEngine::playMusic(file, loop);
    }
    std::vector<std::string> played;
};

// The switches as the game applies them: the record tells the audio centre, which plays through the engine.
class TitleAudio : public TitleFlow {
protected:
    class AudioHooks : public PlayerDataHooks {
    public:
        void setSwitch(bool music, bool sound) override { g_audioCenter->setSwitch(music, sound); }
    };

    void SetUp() override {
        TitleFlow::SetUp();
        // Must be set before the new record is built below: AudioHooks uses this pointer without
        // checking it for null.
        globals.set(g_audioCenter, &audio);
        TitleShell::instance().playSound = TitleShell::shipped().playSound;
        TitleShell::instance().playBGM = TitleShell::shipped().playBGM;
        TitleShell::instance().isPlayingBGM = TitleShell::shipped().isPlayingBGM;
        // Claimed through the base fixture's record. The one built below works on the same
        // connection, so the sign-in stays shut for it too.
        center->getAttendanceAward();
        PlayerDataCenter::Setup setup;
        setup.conn = conn.get();
        setup.gemSystem = gemSystem();
        setup.schemaSql = player_test::readFile(std::string(FZ_SOURCE_DIR) + "/res/shader/fizzlemoor.sql");
        setup.clock = &clock;
        setup.random = [](int lo, int) { return lo; };
        setup.hooks = &audioHooks;
        // The assignment destroys the former record, so the global has to be pointed at the new
        // one straight after.
        center = std::make_unique<PlayerDataCenter>(std::move(setup));
        globals.set(g_playerDataCenter, center.get());
    }
    int count(const std::string& what) const {
        return static_cast<int>(std::count(engine.played.begin(), engine.played.end(), what));
    }

    // Declared before audio, which is given its address: members are built in this order and
    // destroyed in reverse.
    ListeningAudio engine;
    AudioCenter audio{&engine, "windows"};
    AudioHooks audioHooks;
};

TEST_F(TitleAudio, MusicSwitchRestartsTheTitleMusicAndSoundOffSilencesTheClick) {
    EXPECT_EQ(play("wait 2.5\ntap " + std::string(kSettingsButton) + "\nwait 0.6\n"), eng::ScriptRunner::EXIT_OK);
    // Starting point for the counts: the title's music has begun once, and the tap on the settings
    // button gave one click.
    EXPECT_EQ(count("music music_tollgate.mp3"), 1);
    EXPECT_EQ(count("effect sound_outbtn.mp3"), 1);
    EXPECT_EQ(play(std::string("tap ") + kMusicSwitch + "\n"), eng::ScriptRunner::EXIT_OK);
    EXPECT_FALSE(audio.isPlayingBGM());
    EXPECT_EQ(play(std::string("tap ") + kMusicSwitch + "\n"), eng::ScriptRunner::EXIT_OK);
    EXPECT_TRUE(audio.isPlayingBGM());
    // Switching back on starts the track anew instead of resuming it, hence a second entry. Each
    // of the two taps also clicked, taking the effects from 1 to 3.
    EXPECT_EQ(count("music music_tollgate.mp3"), 2);
    EXPECT_EQ(count("effect sound_outbtn.mp3"), 3);
    // Turning sound off gives no click, turning it on gives one.
    EXPECT_EQ(play(std::string("tap ") + kSoundSwitch + "\n"), eng::ScriptRunner::EXIT_OK);
    // The count staying at 3 shows that the new setting is applied before the click is asked for;
    // the other way round there would be a fourth.
    EXPECT_EQ(count("effect sound_outbtn.mp3"), 3);
    EXPECT_EQ(play(std::string("tap ") + kSoundSwitch + "\n"), eng::ScriptRunner::EXIT_OK);
    EXPECT_EQ(count("effect sound_outbtn.mp3"), 4);
    // Both switches were turned off and on again, so the save ends with 1 for each.
    EXPECT_EQ(storedKv("music").asInt(-1), 1);
    EXPECT_EQ(storedKv("sound").asInt(-1), 1);
}

}  // namespace
