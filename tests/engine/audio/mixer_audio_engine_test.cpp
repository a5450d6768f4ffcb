/*
 * Drives the SDL-based audio engine on a device without sound and checks the states it reports for
 * effects and music. Both tests open their own engine and are skipped when none can be opened.
 * Playback here has no update call to advance it, so the sounds loop to keep them from running out
 * between checks.
 */
#include "engine/audio/mixer_audio_engine.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace eng {
namespace {

// FZ_TEST_FIXTURES has to come from the build as the path of the fixtures folder.
const std::string kHalfSecond = std::string(FZ_TEST_FIXTURES) + "/render/half_second.wav";

// SDL's dummy driver plays nothing but runs the mixer, so channel states are real.
std::unique_ptr<MixerAudioEngine> openOnDummyDevice() {
    // SDL picks its driver when audio starts up, so the hint must be set before open().
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    return MixerAudioEngine::open();
}

TEST(MixerAudioEngine, HandlesFollowTheirOwnPlayNotTheChannel) {
    auto audio = openOnDummyDevice();
    if (!audio) GTEST_SKIP() << "no audio driver here";
    const int first = audio->playEffect(kHalfSecond, true);
    ASSERT_NE(first, AudioEngine::INVALID_HANDLE);
    EXPECT_EQ(audio->getEffectStatus(first), AudioEngine::STATUS_PLAYING);
    audio->pauseEffect(first);
    EXPECT_EQ(audio->getEffectStatus(first), AudioEngine::STATUS_PAUSED);
    audio->stopEffect(first);
    EXPECT_EQ(audio->getEffectStatus(first), AudioEngine::STATUS_ENDED);

    // The next play may land on the same channel; the old handle must stay ended.
    const int second = audio->playEffect(kHalfSecond, true);
    EXPECT_NE(second, first);
    EXPECT_EQ(audio->getEffectStatus(second), AudioEngine::STATUS_PLAYING);
    EXPECT_EQ(audio->getEffectStatus(first), AudioEngine::STATUS_ENDED);
    // A late call with an old handle must neither revive it nor touch the sound that may now use
    // its channel.
    audio->resumeEffect(first);
    EXPECT_EQ(audio->getEffectStatus(first), AudioEngine::STATUS_ENDED);

    // The group calls must reach the live effect without being given its handle.
    audio->pauseAllEffects();
    EXPECT_EQ(audio->getEffectStatus(second), AudioEngine::STATUS_PAUSED);
    audio->resumeAllEffects();
    EXPECT_EQ(audio->getEffectStatus(second), AudioEngine::STATUS_PLAYING);
    audio->stopAllEffects();
    EXPECT_EQ(audio->getEffectStatus(second), AudioEngine::STATUS_ENDED);
}

TEST(MixerAudioEngine, MusicAndMissingFiles) {
    auto audio = openOnDummyDevice();
    if (!audio) GTEST_SKIP() << "no audio driver here";
    // One capture spans both failed loads; each message must name its file.
    testing::internal::CaptureStderr();
    EXPECT_EQ(audio->playEffect("no_such.mp3", false), AudioEngine::INVALID_HANDLE);
    audio->playMusic("no_such_music.mp3", true);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("no_such.mp3"), std::string::npos);
    EXPECT_NE(printed.find("no_such_music.mp3"), std::string::npos);
    // A failed load must not count as playing music, even though looping was asked for.
    EXPECT_FALSE(audio->isMusicPlaying());

    audio->playMusic(kHalfSecond, true);
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->pauseMusic();
    // Paused music reports false as well, so this call alone cannot tell a pause from a stop.
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->resumeMusic();
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->stopMusic(true);
    EXPECT_FALSE(audio->isMusicPlaying());
}

}  // namespace
}  // namespace eng
