// Plays nothing but keeps the mixer's handles and states: a play runs for the decoded length of its file on
// the frame clock (looping ones until stopped), so the rules built on effect status work headless.
#pragma once

#include <map>

#include "engine/audio/audio_engine.h"

namespace eng {

class SilentAudioEngine : public AudioEngine {
public:
    int playEffect(const std::string& file, bool loop) override;
    void stopEffect(int handle) override { _voices.erase(handle); }
    void pauseEffect(int handle) override;
    void resumeEffect(int handle) override;
    int getEffectStatus(int handle) const override;
    void stopAllEffects() override { _voices.clear(); }
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void preloadEffect(const std::string& file) override;
    void unloadEffect(const std::string&) override {}
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return _effectsVolume; }

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic(bool) override { _musicPlaying = false; }
    void pauseMusic() override { _musicPaused = _musicPlaying; }
    void resumeMusic() override { _musicPaused = false; }
    bool isMusicPlaying() const override { return _musicPlaying && !_musicPaused; }
    void setMusicVolume(float volume) override;
    float getMusicVolume() const override { return _musicVolume; }

    void update(float dt) override;

private:
    struct Voice {
        double remaining;  // seconds left; ignored when looping
        bool loop;
        bool paused;
    };

    std::map<int, Voice> _voices;
    int _nextHandle = 1;
    float _effectsVolume = 1.0f;
    bool _musicPlaying = false;
    bool _musicPaused = false;
    bool _musicLoop = false;
    double _musicRemaining = 0.0;
    float _musicVolume = 1.0f;
};

}  // namespace eng
