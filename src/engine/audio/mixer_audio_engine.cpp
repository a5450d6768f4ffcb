/*
 * Plays sounds through SDL_mixer and maps the engine's handles to mixer channels. playEffect loads
 * or reuses a chunk, starts it on a free channel and records a new handle in that channel's slot;
 * the other effect calls go back from handle to channel through channelOf. Slots are not cleared
 * when a sound ends by itself, so liveness is always asked of the mixer. Chunks stay cached by
 * file name until unloaded or the engine is destroyed, while at most one piece of music is held.
 */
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

// Each failure undoes what was set up before it, so a null result leaves no audio subsystem
// reference behind and create can fall back to the silent engine.
std::unique_ptr<MixerAudioEngine> MixerAudioEngine::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "audio: no audio device (%s); playing silently\n", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "audio: cannot open the audio device (%s); playing silently\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto engine = std::unique_ptr<MixerAudioEngine>(new MixerAudioEngine());
    // Sized by the number of channels the mixer really allocated, since the slots are indexed by
    // channel number.
    engine->_channels.resize(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)));
    return engine;
}

MixerAudioEngine::~MixerAudioEngine() {
    // Playback stops first, because the music and chunks freed below must no longer be in use.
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
    // Keyed by the name as the caller gave it. Failures are not stored, so a file that could not
    // be loaded is tried again at the next call.
    if (auto found = _chunks.find(file); found != _chunks.end()) return found->second;
    const std::string path = resolveResourcePath(file);
    Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
        std::fprintf(stderr, "audio: cannot play %s: %s\n", file.c_str(),
                     path.empty() ? "no such file" : Mix_GetError());
        return nullptr;
    }
    _chunks.emplace(file, chunk);
    return chunk;
}

// A handle is lost from the slots once its channel is reused, and a slot whose sound has ended is
// rejected by isLive; both cases give -1, which callers treat as ended.
int MixerAudioEngine::channelOf(int handle) const {
    if (handle == INVALID_HANDLE) return -1;
    const auto found = std::find_if(_channels.begin(), _channels.end(),
                                    [handle](const ChannelPlay& play) { return play.handle == handle; });
    if (found == _channels.end()) return -1;
    const int channel = static_cast<int>(found - _channels.begin());
    return isLive(channel) ? channel : -1;
}

// Mix_Playing also counts paused channels, so a paused effect is still live.
bool MixerAudioEngine::isLive(int channel) const {
    return _channels[static_cast<std::size_t>(channel)].handle != INVALID_HANDLE && Mix_Playing(channel) != 0;
}

int MixerAudioEngine::playEffect(const std::string& file, bool loop) {
    Mix_Chunk* chunk = chunkFor(file);
    if (chunk == nullptr) return INVALID_HANDLE;
    // Channel -1 asks for any free one, and with none free the result is negative. The loop count
    // is the number of repeats: 0 plays once, -1 goes on until stopped.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(_channels.size())) return INVALID_HANDLE;
    Mix_Volume(channel, mixerVolume(_effectsVolume));
    // Overwriting the slot retires the handle that used this channel before and clears its pause
    // flag.
    _channels[static_cast<std::size_t>(channel)] = {_nextHandle, false};
    return _nextHandle++;
}

void MixerAudioEngine::stopEffect(int handle) {
    const int channel = channelOf(handle);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    _channels[static_cast<std::size_t>(channel)] = {};
}

void MixerAudioEngine::pauseEffect(int handle) {
    const int channel = channelOf(handle);
    if (channel < 0) return;
    Mix_Pause(channel);
    _channels[static_cast<std::size_t>(channel)].paused = true;
}

void MixerAudioEngine::resumeEffect(int handle) {
    const int channel = channelOf(handle);
    if (channel < 0) return;
    Mix_Resume(channel);
    _channels[static_cast<std::size_t>(channel)].paused = false;
}

int MixerAudioEngine::getEffectStatus(int handle) const {
    const int channel = channelOf(handle);
    if (channel < 0) return STATUS_ENDED;
    return _channels[static_cast<std::size_t>(channel)].paused ? STATUS_PAUSED : STATUS_PLAYING;
}

void MixerAudioEngine::stopAllEffects() {
    // For the mixer, channel -1 means all channels, here and in the calls below that pass it.
    Mix_HaltChannel(-1);
    std::fill(_channels.begin(), _channels.end(), ChannelPlay{});
}

void MixerAudioEngine::pauseAllEffects() {
    Mix_Pause(-1);
    for (std::size_t channel = 0; channel < _channels.size(); ++channel) {
        if (isLive(static_cast<int>(channel))) _channels[channel].paused = true;
    }
}

// Also resumes effects that were paused one by one through pauseEffect. Clearing the flag of an
// ended slot changes nothing, as its handle already reads as ended.
void MixerAudioEngine::resumeAllEffects() {
    Mix_Resume(-1);
    for (ChannelPlay& play : _channels) play.paused = false;
}

void MixerAudioEngine::update(float /*dt*/) {
    // A pause made in SDL's first millisecond did not take in the mixer; by now the tick count has moved on.
    for (std::size_t channel = 0; channel < _channels.size(); ++channel) {
        const int mixerChannel = static_cast<int>(channel);
        // Only channels whose own flag says paused are paused again, so a playing effect is not
        // touched.
        if (_channels[channel].paused && isLive(mixerChannel) && Mix_Paused(mixerChannel) == 0) Mix_Pause(mixerChannel);
    }
}

void MixerAudioEngine::preloadEffect(const std::string& file) {
    chunkFor(file);
}

void MixerAudioEngine::unloadEffect(const std::string& file) {
    const auto found = _chunks.find(file);
    if (found == _chunks.end()) return;
    // A chunk must not be freed while a channel still plays it.
    for (std::size_t channel = 0; channel < _channels.size(); ++channel) {
        // The slot keeps its handle, but the halted channel no longer counts as playing, so the
        // handle reports ended.
        if (Mix_GetChunk(static_cast<int>(channel)) == found->second) Mix_HaltChannel(static_cast<int>(channel));
    }
    Mix_FreeChunk(found->second);
    _chunks.erase(found);
}

void MixerAudioEngine::setEffectsVolume(float volume) {
    _effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    // Reaches effects already playing; later ones take the stored volume in playEffect.
    Mix_Volume(-1, mixerVolume(_effectsVolume));
}

/* MUSIC */

void MixerAudioEngine::playMusic(const std::string& file, bool loop) {
    // The same file is replayed from the data already loaded. For another file the old music is
    // released first, so if the new one fails to load nothing plays.
    if (_music == nullptr || file != _musicFile) {
        stopMusic(true);
        const std::string path = resolveResourcePath(file);
        _music = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
        if (_music == nullptr) {
            std::fprintf(stderr, "audio: cannot play the music %s: %s\n", file.c_str(),
                         path.empty() ? "no such file" : Mix_GetError());
            return;
        }
        _musicFile = file;
    }
    Mix_VolumeMusic(mixerVolume(_musicVolume));
    // Unlike for channels, this count is the number of plays: 1 plays once, -1 repeats without
    // end.
    Mix_PlayMusic(_music, loop ? -1 : 1);
}

void MixerAudioEngine::stopMusic(bool releaseData) {
    // Without releaseData the music stays loaded, so playing the same file again needs no load.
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
    // Paused music still counts as playing to the mixer, hence the second test.
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void MixerAudioEngine::setMusicVolume(float volume) {
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    Mix_VolumeMusic(mixerVolume(_musicVolume));
}

}  // namespace eng
