/*
 * Checks the engine that makes no sound but still tracks how long each effect and the music would
 * last. Its clock moves by update(), so the tests choose the exact time and need no audio device.
 */
#include "engine/audio/silent_audio_engine.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

const std::string kHalfSecond = std::string(FZ_TEST_FIXTURES) + "/render/half_second.wav";

TEST(SilentAudioEngine, AnEffectRunsForTheLengthOfItsFile) {
    SilentAudioEngine audio;
    const int handle = audio.playEffect(kHalfSecond, false);
    ASSERT_NE(handle, AudioEngine::INVALID_HANDLE);
    EXPECT_EQ(audio.getEffectStatus(handle), AudioEngine::STATUS_PLAYING);
    // The file lasts half a second. This plays 0.3 s of it, the 1.0 s during the pause does not
    // count, and 0.25 s more makes 0.55 s, past the end.
    audio.update(0.3f);
    EXPECT_EQ(audio.getEffectStatus(handle), AudioEngine::STATUS_PLAYING);
    audio.pauseEffect(handle);
    audio.update(1.0f);
    EXPECT_EQ(audio.getEffectStatus(handle), AudioEngine::STATUS_PAUSED) << "a paused effect's clock stands";
    audio.resumeEffect(handle);
    audio.update(0.25f);
    EXPECT_EQ(audio.getEffectStatus(handle), AudioEngine::STATUS_ENDED);
    audio.resumeEffect(handle);
    audio.pauseEffect(handle);
    EXPECT_EQ(audio.getEffectStatus(handle), AudioEngine::STATUS_ENDED) << "an ended handle stays ended";
}

TEST(SilentAudioEngine, HandlesAreUniqueAndLoopsRunUntilStopped) {
    SilentAudioEngine audio;
    const int loop = audio.playEffect(kHalfSecond, true);
    const int once = audio.playEffect(kHalfSecond, false);
    EXPECT_NE(loop, once);
    // Ten times the file's length: the looping effect goes on and the single one is over.
    audio.update(5.0f);
    EXPECT_EQ(audio.getEffectStatus(loop), AudioEngine::STATUS_PLAYING);
    EXPECT_EQ(audio.getEffectStatus(once), AudioEngine::STATUS_ENDED);
    audio.pauseAllEffects();
    EXPECT_EQ(audio.getEffectStatus(loop), AudioEngine::STATUS_PAUSED);
    audio.resumeAllEffects();
    audio.stopEffect(loop);
    EXPECT_EQ(audio.getEffectStatus(loop), AudioEngine::STATUS_ENDED);
    // A handle this engine did not give out reads as ended, not as an error.
    EXPECT_EQ(audio.getEffectStatus(12345), AudioEngine::STATUS_ENDED);
}

TEST(SilentAudioEngine, MissingFilesGiveNoHandle) {
    SilentAudioEngine audio;
    // The failed load must return the invalid handle and also name the file on stderr.
    testing::internal::CaptureStderr();
    EXPECT_EQ(audio.playEffect("no_such.mp3", false), AudioEngine::INVALID_HANDLE);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no_such.mp3"), std::string::npos);
}

TEST(SilentAudioEngine, MusicPlaysOnceOrLoops) {
    SilentAudioEngine audio;
    audio.playMusic(kHalfSecond, false);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    // Time from before the pause is none, so 0.6 s alone must outlast the half-second file.
    audio.update(0.6f);
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic(kHalfSecond, true);
    // Six lengths of the file, so only looping can keep the music going.
    audio.update(3.0f);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic(true);
    EXPECT_FALSE(audio.isMusicPlaying());
}

}  // namespace
}  // namespace eng
