#include "engine/audio/mixer_audio_engine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/silent_audio_engine.h"
#include "engine/render/resource_path.h"

namespace eng {

namespace {

constexpr int kChannels = 32;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<AudioEngine> AudioEngine::create(bool silent) {
    if (!silent) {
        if (auto mixer = MixerAudioEngine::open()) return mixer;
    }
    return std::make_unique<SilentAudioEngine>();
}

std::unique_ptr<MixerAudioEngine> MixerAudioEngine::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::printf("audio: no audio device (%s); playing silently\n", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::printf("audio: cannot open the audio device (%s); playing silently\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto engine = std::unique_ptr<MixerAudioEngine>(new MixerAudioEngine());
    engine->_channelHandles.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), INVALID_HANDLE);
    return engine;
}

MixerAudioEngine::~MixerAudioEngine() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (_music != nullptr) Mix_FreeMusic(_music);
    for (auto& [file, chunk] : _chunks) Mix_FreeChunk(chunk);
    // The decoders stay loaded (Mix_Quit is left to process exit): the silent engine's length probe may
    // still be using them.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

/* EFFECTS */

Mix_Chunk* MixerAudioEngine::chunkFor(const std::string& file) {
    if (auto found = _chunks.find(file); found != _chunks.end()) return found->second;
    const std::string path = resolveResourcePath(file);
    Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
        std::printf("audio: cannot play %s: %s\n", file.c_str(), path.empty() ? "no such file" : Mix_GetError());
        return nullptr;
    }
    _chunks.emplace(file, chunk);
    return chunk;
}

int MixerAudioEngine::channelOf(int handle) const {
    if (handle == INVALID_HANDLE) return -1;
    const auto found = std::find(_channelHandles.begin(), _channelHandles.end(), handle);
    if (found == _channelHandles.end()) return -1;
    const int channel = static_cast<int>(found - _channelHandles.begin());
    return Mix_Playing(channel) != 0 ? channel : -1;
}

int MixerAudioEngine::playEffect(const std::string& file, bool loop) {
    Mix_Chunk* chunk = chunkFor(file);
    if (chunk == nullptr) return INVALID_HANDLE;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(_channelHandles.size())) return INVALID_HANDLE;
    Mix_Volume(channel, mixerVolume(_effectsVolume));
    _channelHandles[static_cast<std::size_t>(channel)] = _nextHandle;
    return _nextHandle++;
}

void MixerAudioEngine::stopEffect(int handle) {
    const int channel = channelOf(handle);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    _channelHandles[static_cast<std::size_t>(channel)] = INVALID_HANDLE;
}

void MixerAudioEngine::pauseEffect(int handle) {
    if (const int channel = channelOf(handle); channel >= 0) Mix_Pause(channel);
}

void MixerAudioEngine::resumeEffect(int handle) {
    if (const int channel = channelOf(handle); channel >= 0) Mix_Resume(channel);
}

int MixerAudioEngine::getEffectStatus(int handle) const {
    const int channel = channelOf(handle);
    if (channel < 0) return STATUS_ENDED;
    return Mix_Paused(channel) != 0 ? STATUS_PAUSED : STATUS_PLAYING;
}

void MixerAudioEngine::stopAllEffects() {
    Mix_HaltChannel(-1);
    std::fill(_channelHandles.begin(), _channelHandles.end(), INVALID_HANDLE);
}

void MixerAudioEngine::pauseAllEffects() {
    Mix_Pause(-1);
}
void MixerAudioEngine::resumeAllEffects() {
    Mix_Resume(-1);
}
void MixerAudioEngine::preloadEffect(const std::string& file) {
    chunkFor(file);
}

void MixerAudioEngine::unloadEffect(const std::string& file) {
    const auto found = _chunks.find(file);
    if (found == _chunks.end()) return;
    // A chunk must not be freed while a channel still plays it.
    for (std::size_t channel = 0; channel < _channelHandles.size(); ++channel) {
        if (Mix_GetChunk(static_cast<int>(channel)) == found->second) Mix_HaltChannel(static_cast<int>(channel));
    }
    Mix_FreeChunk(found->second);
    _chunks.erase(found);
}

void MixerAudioEngine::setEffectsVolume(float volume) {
    _effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    Mix_Volume(-1, mixerVolume(_effectsVolume));
}

/* MUSIC */

void MixerAudioEngine::playMusic(const std::string& file, bool loop) {
    if (_music == nullptr || file != _musicFile) {
        stopMusic(true);
        const std::string path = resolveResourcePath(file);
        _music = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
        if (_music == nullptr) {
            std::printf("audio: cannot play the music %s: %s\n", file.c_str(),
                        path.empty() ? "no such file" : Mix_GetError());
            return;
        }
        _musicFile = file;
    }
    Mix_VolumeMusic(mixerVolume(_musicVolume));
    Mix_PlayMusic(_music, loop ? -1 : 1);
}

void MixerAudioEngine::stopMusic(bool releaseData) {
    Mix_HaltMusic();
    if (releaseData && _music != nullptr) {
        Mix_FreeMusic(_music);
        _music = nullptr;
        _musicFile.clear();
    }
}

void MixerAudioEngine::pauseMusic() {
    Mix_PauseMusic();
}
void MixerAudioEngine::resumeMusic() {
    Mix_ResumeMusic();
}
bool MixerAudioEngine::isMusicPlaying() const {
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void MixerAudioEngine::setMusicVolume(float volume) {
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    Mix_VolumeMusic(mixerVolume(_musicVolume));
}

}  // namespace eng
