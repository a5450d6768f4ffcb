// The audio centre's switches, overlap limits, refusals within a frame and the looping set, over an engine whose
// effects end when the test says so.
#include "app/game/center/audio_center.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"

namespace {

// Stands in for the engine by keeping a status for each handle and a log of requests. Pausing is
// only logged and leaves the status alone, so a paused effect still counts as playing.
class ScriptedAudio : public eng::AudioEngine {
public:
    int playEffect(const std::string& file, bool loop) override {
        played.push_back(file + (loop ? " loop" : ""));
        // The counter goes up before use, so handles start at 1 and follow the order of the plays.
        // Tests rely on this when they end an effect by its number.
        status[++lastHandle] = STATUS_PLAYING;
        return lastHandle;
    }
    void stopEffect(int handle) override { status[handle] = STATUS_ENDED; }
    void pauseEffect(int handle) override { paused.push_back(handle); }
    void resumeEffect(int handle) override { resumed.push_back(handle); }
    int getEffectStatus(int handle) const override {
        // Counting the questions lets a test tell a refusal based on the engine's answers from one
        // the centre remembered. The counter is mutable because the method is const.
        ++statusQueries;
        const auto it = status.find(handle);
        return it == status.end() ? STATUS_ENDED : it->second;
    }
    void stopAllEffects() override {}
    void pauseAllEffects() override { pausedAll = true; }
    void resumeAllEffects() override { resumedAll = true; }
    void preloadEffect(const std::string& file) override { preloaded.push_back(file); }
    void unloadEffect(const std::string&) override {}
    void setEffectsVolume(float) override {}
    float getEffectsVolume() const override { return 1.0f; }
    void playMusic(const std::string& file, bool loop) override {
        // The suffix records whether the music was to loop. stopMusic leaves this text in place,
        // so musicOn is what tells whether anything plays.
        music = file + (loop ? " loop" : " once");
        musicOn = true;
    }
    void stopMusic(bool) override { musicOn = false; }
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool isMusicPlaying() const override { return musicOn; }
    void setMusicVolume(float) override {}
    float getMusicVolume() const override { return 1.0f; }

    int lastHandle = 0;
    std::map<int, int> status;
    mutable int statusQueries = 0;
    std::vector<std::string> played;
    std::vector<std::string> preloaded;
    std::vector<int> paused;
    std::vector<int> resumed;
    bool pausedAll = false;
    bool resumedAll = false;
    std::string music;
    bool musicOn = false;
};

TEST(AudioCenter, PreloadsTheBattleAndInterfaceEffectsInOrder) {
    ScriptedAudio engine;
    // The centre is const here: construction alone does the preloading.
    const AudioCenter audio(&engine, "windows");
    ASSERT_EQ(engine.preloaded.size(), 36u);
    EXPECT_EQ(engine.preloaded.front(), "sound_xiaopaota.mp3");
    // A name from the middle is checked along with both ends, so a reordered list is noticed.
    EXPECT_EQ(engine.preloaded[18], "sound_kongju.mp3");
    EXPECT_EQ(engine.preloaded.back(), "sound_littleboom.mp3");
}

TEST(AudioCenter, TheBattlesOtherSoundsLoadWithTheBattleAndNoneTwice) {
    ScriptedAudio engine;
    AudioCenter audio(&engine, "windows");
    audio.preloadBattleSounds();
    ASSERT_EQ(engine.preloaded.size(), 36u + 8u);
    // Indexes 0 to 35 were filled by the constructor, so the eight added names begin at 36.
    EXPECT_EQ(engine.preloaded[36], "sound_clickroad.mp3");
    EXPECT_EQ(engine.preloaded[37], "sound_ warning.mp3");
    // A set drops repeats, so equal sizes mean that no file was asked for twice.
    const std::set<std::string> distinct(engine.preloaded.begin(), engine.preloaded.end());
    EXPECT_EQ(distinct.size(), engine.preloaded.size());
}

TEST(AudioCenter, SoundSwitchedOffPlaysNothing) {
    ScriptedAudio engine;
    AudioCenter audio(&engine, "ios");
    const auto handle = audio.playSound("sound_btn");
    // The first switch is for music and the second for sound effects.
    audio.setSwitch(true, false);
    EXPECT_FALSE(audio.playSound("sound_btn").has_value());
    audio.stopSound(handle);
    EXPECT_EQ(engine.played.size(), 1u);
    // With sounds off, stopSound does not reach the engine, so the effect started earlier keeps
    // its playing status.
    EXPECT_EQ(engine.status[*handle], eng::AudioEngine::STATUS_PLAYING);
}

// Phones other than Android and the desktop ask the engine which plays still run.
class OverlapLimit : public testing::TestWithParam<const char*> {};

TEST_P(OverlapLimit, SevenOrdinaryPlaysOverlapAndARefusalHoldsForTheFrame) {
    ScriptedAudio engine;
    AudioCenter audio(&engine, GetParam());
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(audio.playSound("sound_xiaopaota").has_value()) << i;
    }
    // Below the limit of seven the centre does not question the engine at all.
    EXPECT_EQ(engine.statusQueries, 0);
    EXPECT_FALSE(audio.playSound("sound_xiaopaota").has_value());
    // The eighth play makes the centre ask about the seven earlier ones. They are still running,
    // so it refuses.
    EXPECT_EQ(engine.statusQueries, 7);
    EXPECT_FALSE(audio.playSound("sound_xiaopaota").has_value());
    // The second refusal within the frame costs no new questions: the count stays at seven.
    EXPECT_EQ(engine.statusQueries, 7);
    // Other names are not held back by the refusal.
    EXPECT_TRUE(audio.playSound("sound_btn").has_value());

    // Handle 1 is the first of the seven plays. Ending it frees a place, but the refusal stands
    // until update starts a new frame.
    engine.status[1] = eng::AudioEngine::STATUS_ENDED;
    EXPECT_FALSE(audio.playSound("sound_xiaopaota").has_value());
    audio.update(1.0f / 60.0f);
    EXPECT_TRUE(audio.playSound("sound_xiaopaota").has_value());
}

TEST_P(OverlapLimit, NamedEffectsHaveTheirOwnLimits) {
    ScriptedAudio engine;
    AudioCenter audio(&engine, GetParam());
    // This effect may overlap twice and sound_yinbota three times, against seven for an ordinary
    // one.
    EXPECT_TRUE(audio.playSound("sound_kongju").has_value());
    EXPECT_TRUE(audio.playSound("sound_kongju").has_value());
    EXPECT_FALSE(audio.playSound("sound_kongju").has_value());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(audio.playSound("sound_yinbota").has_value()) << i;
    }
    EXPECT_FALSE(audio.playSound("sound_yinbota").has_value());
}

INSTANTIATE_TEST_SUITE_P(Platforms, OverlapLimit, testing::Values("ios", "windows"));

TEST(AudioCenter, AndroidNeverRefusesAndNeverAsksForStatus) {
    ScriptedAudio engine;
    AudioCenter audio(&engine, "android");
    // Twenty plays go through for an effect that is held to two on the other platforms.
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(audio.playSound("sound_kongju").has_value()) << i;
    }
    EXPECT_EQ(engine.statusQueries, 0);
}

TEST(AudioCenter, OneShotMusicDoesNotCountAsPlaying) {
    ScriptedAudio engine;
    AudioCenter audio(&engine, "windows");
    audio.playBGM("music_tollgate");
    EXPECT_TRUE(audio.isPlayingBGM());
    audio.playBGM("music_victory", false);
    // The engine is playing the victory piece at this point. The centre reports only looping music
    // as background music.
    EXPECT_FALSE(audio.isPlayingBGM());
    EXPECT_EQ(engine.music, "music_victory.mp3 once");
}

TEST(AudioCenter, MusicSwitchStopsAndReplaysTheLastMusic) {
    ScriptedAudio engine;
    AudioCenter audio(&engine, "windows");
    audio.playBGM("music_tollgate", true);
    audio.setSwitch(false, true);
    EXPECT_FALSE(engine.musicOn);
    EXPECT_FALSE(audio.isPlayingBGM());
    // Asked for while off: remembered, not played.
    audio.playBGM("music_game");
    EXPECT_FALSE(engine.musicOn);
    audio.setSwitch(true, true);
    EXPECT_TRUE(engine.musicOn);
    // Switching music back on plays the piece asked for last, not music_tollgate, which was
    // running when it was switched off. Looping is the default for playBGM.
    EXPECT_EQ(engine.music, "music_game.mp3 loop");
    EXPECT_TRUE(audio.isPlayingBGM());
}

TEST(AudioCenter, BattlePauseHoldsOnlyLoopingEffects) {
    ScriptedAudio engine;
    AudioCenter audio(&engine, "windows");
    const auto loop = audio.playSound("sound_jiasu", true);
    audio.playSound("sound_btn");
    // The argument limits the pause to looping effects. They are paused by handle, so sound_btn
    // plays on and the engine's pause for everything is not used.
    audio.pauseAllSounds(true);
    EXPECT_EQ(engine.paused, std::vector<int>{*loop});
    EXPECT_FALSE(engine.pausedAll);
    audio.setSwitch(true, false);
    audio.resumeAllSounds(true);
    // With sounds off nothing resumes, but the loop is not forgotten: the same call works once the
    // switch is on again.
    EXPECT_TRUE(engine.resumed.empty());
    audio.setSwitch(true, true);
    audio.resumeAllSounds(true);
    EXPECT_EQ(engine.resumed, std::vector<int>{*loop});
    audio.pauseAllSounds();
    EXPECT_TRUE(engine.pausedAll);
}

TEST(AudioCenter, DeathSoundsByEnemyKind) {
    ScriptedAudio engine;
    AudioCenter audio(&engine, "windows");
    audio.playDeadAudio("zhangyu");
    // A kind without a death sound is passed over and plays nothing.
    audio.playDeadAudio("hero");
    EXPECT_EQ(engine.played, std::vector<std::string>{"sound_zhangyudead.mp3"});
}

}  // namespace
