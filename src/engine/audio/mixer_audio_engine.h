// Plays through SDL2_mixer on the audio device: each effect on a mixer channel, music on the music stream.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class MixerAudioEngine : public AudioEngine {
public:
    // Nothing (with a printed reason) when no audio device opens.
    static std::unique_ptr<MixerAudioEngine> open();
    ~MixerAudioEngine() override;

    int playEffect(const std::string& file, bool loop) override;
    void stopEffect(int handle) override;
    void pauseEffect(int handle) override;
    void resumeEffect(int handle) override;
    int getEffectStatus(int handle) const override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void preloadEffect(const std::string& file) override;
    void unloadEffect(const std::string& file) override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return _effectsVolume; }

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    float getMusicVolume() const override { return _musicVolume; }

    void update(float dt) override;
    void setSuspended(bool suspended) override;

private:
    // What a mixer channel plays now. The pause is kept here as well because the mixer's own flag is the
    // tick count at the pause, which reads as "not paused" when SDL started less than a millisecond ago.
    struct ChannelPlay {
        int handle = INVALID_HANDLE;
        bool paused = false;
    };

    MixerAudioEngine() = default;
    Mix_Chunk* chunkFor(const std::string& file);
    // The channel a live handle plays on, or -1.
    int channelOf(int handle) const;
    bool isLive(int channel) const;

    std::map<std::string, Mix_Chunk*> _chunks;
    // Indexed by mixer channel.
    std::vector<ChannelPlay> _channels;
    int _nextHandle = 1;
    float _effectsVolume = 1.0f;
    Mix_Music* _music = nullptr;
    std::string _musicFile;
    float _musicVolume = 1.0f;
    bool _suspended = false;
    // What the suspension paused, to be resumed after it.
    std::vector<int> _heldChannels;
    bool _heldMusic = false;
};

}  // namespace eng
