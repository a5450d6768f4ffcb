/*
 * Plays music and sound effects through the audio engine, which is asked for again at every use;
 * without an engine the calls do nothing audible. Music and sound have separate switches, and the
 * last track's name is kept so that switching music on can bring it back. A sound must pass admit,
 * which weighs the per-name play count against a limit and lets recount remove ended plays. A
 * refused name stays blocked until update clears the flags, so update has to be called regularly.
 */
#include "app/game/center/audio_center.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/platform/device.h"

namespace {

// Pairs an enemy kind with its death sound. A kind that is not listed dies silently.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kDeathSounds{{
    {"jijuxie", "sound_jijuexiedead"},
    {"zhangyu", "sound_zhangyudead"},
    {"shayu", "sound_shayuedead"},
}};

}  // namespace

const std::array<std::string_view, 36> AudioCenter::kPreloadedSounds{
    "sound_xiaopaota",   "sound_huoyanta",     "sound_bindongta",   "sound_quantou",    "sound_lagou",
    "sound_chauncita",   "sound_yinbota",      "sound_dici",        "sound_tanshe",     "sound_gouying",
    "sound_gunshi",      "sound_firexianjing", "sound_jiasu",       "sound_kaiguan",    "sound_jijuexiedead",
    "sound_zhangyudead", "sound_shayuedead",   "sound_canjiao",     "sound_kongju",     "sound_yiwen",
    "sound_rolejump",    "sound_zhujuehurted", "sound_zhujuedead",  "sound_towerbulid", "sound_timego",
    "sound_counttime",   "sound_openbox",      "sound_getnewtower", "sound_error",      "sound_waterdrop",
    "sound_firstdiyu",   "sound_outbtn",       "sound_btn",         "sound_lifeagain",  "sound_bigboom",
    "sound_littleboom",
};

// Not loaded by the constructor; preloadBattleSounds has to be called for these.
const std::array<std::string_view, 8> AudioCenter::kBattleSounds{
    "sound_clickroad", "sound_ warning", "sound_chuansong", "sound_giftdrop",
    "sound_jianjiao",  "sound_nanshou",  "sound_xuanzhuan", "sound_quxxiao",
};

// Looks the engine up on each call instead of holding it, so one that appears or changes later is
// picked up.
AudioCenter::AudioCenter()
    : AudioCenter([] { return eng::Director::getInstance().getAudioEngine(); },
                  eng::Device::getInstance().getPlatformId()) {}

// Keeps the bare pointer without owning it, so the engine must outlive this object. Null is
// allowed.
AudioCenter::AudioCenter(eng::AudioEngine* engine, std::string_view platformId)
    : AudioCenter([engine] { return engine; }, platformId) {}

AudioCenter::AudioCenter(std::function<eng::AudioEngine*()> engine, std::string_view platformId)
    : _engine(std::move(engine)), _isAndroid(platformId == "android") {
    preload(kPreloadedSounds);
}

template <std::size_t N>
void AudioCenter::preload(const std::array<std::string_view, N>& names) {
    eng::AudioEngine* const audio = _engine();
    if (audio == nullptr) {
        return;
    }
    for (const std::string_view name : names) {
        audio->preloadEffect(fileOf(name));
    }
}

void AudioCenter::preloadBattleSounds() {
    preload(kBattleSounds);
}

void AudioCenter::start() {
    if (eng::AudioEngine* const audio = _engine()) {
        audio->setMusicVolume(1.0f);
        audio->setEffectsVolume(1.0f);
    }
}

void AudioCenter::update(float /*dt*/) {
    _flagSoundStaus.clear();
}

void AudioCenter::playBGM(const std::string& name, bool isLoop) {
    // Remembered before the switch is tested, so a track requested while music is off starts once
    // setSwitch turns it on.
    _lastBGM = name;
    if (!_musicIsOpen) {
        stopBGM();
        return;
    }
    // Takes the loop flag, so a track played once leaves it false.
    _isPlayingBGM = isLoop;
    if (eng::AudioEngine* const audio = _engine()) {
        audio->playMusic(fileOf(name), isLoop);
    }
}

void AudioCenter::stopBGM(bool isReleaseData) {
    if (eng::AudioEngine* const audio = _engine()) {
        audio->stopMusic(isReleaseData);
    }
    _isPlayingBGM = false;
}

void AudioCenter::pauseBGM() {
    if (eng::AudioEngine* const audio = _engine()) {
        audio->pauseMusic();
    }
}

void AudioCenter::resumeBGM() {
    if (eng::AudioEngine* const audio = _engine(); _musicIsOpen && audio != nullptr) {
        audio->resumeMusic();
    }
}

// Gives no handle when sound is off or the name is refused. Without an engine it gives
// INVALID_HANDLE, and the play is still counted.
std::optional<int> AudioCenter::playSound(const std::string& name, bool isLoop) {
    if (!_soundIsOpen) {
        return std::nullopt;
    }
    if (!admit(name)) {
        // Further requests for this name are now turned down at once, without asking the engine
        // about every handle again, until the next update.
        _flagSoundStaus[name] = true;
        return std::nullopt;
    }
    eng::AudioEngine* const audio = _engine();
    const int handle = audio != nullptr ? audio->playEffect(fileOf(name), isLoop) : eng::AudioEngine::INVALID_HANDLE;
    // The count and the handle list must grow together, because recount lowers the count by the
    // number of handles it removes.
    ++_soundPlayCount[name];
    _soundHandle[name].push_back(handle);
    if (isLoop) {
        _normalSoundList.insert(handle);
    }
    return handle;
}

// The count is compared before the new play is added. With a limit of 5, a request at count 5
// passes and makes it 6; the next one triggers recount and passes only if at least one play has
// ended.
bool AudioCenter::admit(const std::string& name) {
    if (const auto flag = _flagSoundStaus.find(name); flag != _flagSoundStaus.end() && flag->second) {
        return false;
    }
    const int limit = limitOf(name);
    if (_soundPlayCount[name] > limit) {
        recount(name);
    }
    return _soundPlayCount[name] <= limit;
}

int AudioCenter::limitOf(const std::string& name) const {
    const auto it = _soundLimit.find(name);
    return it == _soundLimit.end() ? kDefaultSoundLimit : it->second;
}

void AudioCenter::recount(const std::string& name) {
    std::vector<int>& handles = _soundHandle[name];
    // remove_if moves the running handles to the front and returns where the leftover tail begins.
    // The tail's length must be taken before erase, which invalidates that iterator.
    const auto ended = std::remove_if(handles.begin(), handles.end(), [this](int handle) {
        return effectStatus(handle) == eng::AudioEngine::STATUS_ENDED;
    });
    const int dropped = static_cast<int>(handles.end() - ended);
    handles.erase(ended, handles.end());
    int& count = _soundPlayCount[name];
    count = std::max(0, count - dropped);
}

// On Android, or without an engine, every handle counts as ended. A recount then empties the list,
// so the limit never blocks a name for long there.
int AudioCenter::effectStatus(int handle) const {
    const eng::AudioEngine* const audio = _engine();
    if (_isAndroid || audio == nullptr) {
        return eng::AudioEngine::STATUS_ENDED;
    }
    return audio->getEffectStatus(handle);
}

// Accepts the empty result of a refused playSound, so callers can pass it on untested.
void AudioCenter::stopSound(std::optional<int> handle) {
    if (eng::AudioEngine* const audio = _engine(); _soundIsOpen && handle && audio != nullptr) {
        audio->stopEffect(*handle);
    }
}

void AudioCenter::stopAllSounds() {
    if (eng::AudioEngine* const audio = _engine()) {
        audio->stopAllEffects();
    }
}

void AudioCenter::pauseAllSounds(bool loop) {
    applyToEffects(loop, &eng::AudioEngine::pauseEffect, &eng::AudioEngine::pauseAllEffects);
}

// Resuming depends on the sound switch, while pausing works even with sound off.
void AudioCenter::resumeAllSounds(bool loop) {
    if (_soundIsOpen) {
        applyToEffects(loop, &eng::AudioEngine::resumeEffect, &eng::AudioEngine::resumeAllEffects);
    }
}

// With loop set, only the handles that playSound started as looping are touched, one by one;
// otherwise the engine handles all effects in a single call.
void AudioCenter::applyToEffects(bool loop, void (eng::AudioEngine::*each)(int), void (eng::AudioEngine::*all)()) {
    eng::AudioEngine* const audio = _engine();
    if (audio == nullptr) {
        return;
    }
    if (!loop) {
        (audio->*all)();
        return;
    }
    for (const int handle : _normalSoundList) {
        (audio->*each)(handle);
    }
}

void AudioCenter::playDeadAudio(std::string_view kind) {
    for (const auto& [enemy, sound] : kDeathSounds) {
        if (enemy == kind) {
            playSound(std::string(sound));
            return;
        }
    }
}

void AudioCenter::setSwitch(bool music, bool sound) {
    // Only later calls feel the sound switch; effects already playing are not stopped here.
    _soundIsOpen = sound;
    // Returning on an unchanged music switch keeps a running track from starting over.
    if (music == _musicIsOpen) {
        return;
    }
    // Must be set before playBGM is called, which reads it and would stop the music instead. The
    // restored track always loops, even if it was first played once.
    _musicIsOpen = music;
    if (!_musicIsOpen) {
        stopBGM();
    } else if (!_lastBGM.empty()) {
        playBGM(_lastBGM, true);
    }
}
