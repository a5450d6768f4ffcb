/*
 * Imitates playback with countdowns instead of sound. Starting a sound looks up its length in
 * seconds, and update takes the frame time off whatever is neither paused nor looping. An effect
 * is in the map exactly as long as it has not ended, so a missing handle means ended.
 */
#include "engine/audio/silent_audio_engine.h"

#include <algorithm>

#include "engine/audio/sound_length.h"

namespace eng {

int SilentAudioEngine::playEffect(const std::string& file, bool loop) {
    const auto length = decodedSoundLength(file);
    // A file without a measurable length fails here as an unplayable one does in the mixer.
    if (!length) return INVALID_HANDLE;
    _voices[_nextHandle] = {*length, loop, false};
    return _nextHandle++;
}

void SilentAudioEngine::pauseEffect(int handle) {
    if (auto found = _voices.find(handle); found != _voices.end()) found->second.paused = true;
}

void SilentAudioEngine::resumeEffect(int handle) {
    if (auto found = _voices.find(handle); found != _voices.end()) found->second.paused = false;
}

int SilentAudioEngine::getEffectStatus(int handle) const {
    const auto found = _voices.find(handle);
    if (found == _voices.end()) return STATUS_ENDED;
    return found->second.paused ? STATUS_PAUSED : STATUS_PLAYING;
}

void SilentAudioEngine::pauseAllEffects() {
    for (auto& [handle, voice] : _voices) voice.paused = true;
}

void SilentAudioEngine::resumeAllEffects() {
    for (auto& [handle, voice] : _voices) voice.paused = false;
}

// Called for its side effect: the length is cached, so the first play need not decode the file.
void SilentAudioEngine::preloadEffect(const std::string& file) {
    decodedSoundLength(file);
}

void SilentAudioEngine::setEffectsVolume(float volume) {
    _effectsVolume = std::clamp(volume, 0.0f, 1.0f);
}
void SilentAudioEngine::setMusicVolume(float volume) {
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
}

void SilentAudioEngine::playMusic(const std::string& file, bool loop) {
    const auto length = musicLength(file);
    // Earlier music is replaced even when the new file has no length; then nothing is playing.
    _musicPlaying = length.has_value();
    _musicPaused = false;
    _musicLoop = loop;
    _musicRemaining = length.value_or(0.0);
}

void SilentAudioEngine::update(float dt) {
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& voice = it->second;
        if (!voice.paused && !voice.loop) voice.remaining -= dt;
        // A voice of 0.05 s at 0.02 s a frame goes 0.03, 0.01, -0.01 and is erased in the third
        // update. Erasing returns the next element, which keeps the loop valid.
        it = voice.remaining <= 0.0 && !voice.loop ? _voices.erase(it) : std::next(it);
    }
    if (_musicPlaying && !_musicPaused && !_musicLoop) {
        _musicRemaining -= dt;
        if (_musicRemaining <= 0.0) _musicPlaying = false;
    }
}

}  // namespace eng
