// The one way the game plays music and sound effects: applies the player's music and sound switches, limits how
// many plays of one effect overlap, remembers looping effects so a battle pause can hold them, and picks the death
// sound of an enemy kind. Sounds are named without extension; the file is the name followed by ".mp3".
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng {
class AudioEngine;
}

class AudioCenter {
public:
    static constexpr int kDefaultSoundLimit = 6;
    // Loaded at construction so that their first play does not wait for the file.
    static const std::array<std::string_view, 36> kPreloadedSounds;
    // The battle's other sounds, loaded with the battle (`preloadBattleSounds`) rather than in the frame of their
    // first play.
    static const std::array<std::string_view, 8> kBattleSounds;

    // Plays through whatever audio engine the director holds at each call, on the platform the device reports.
    AudioCenter();
    // `engine` must outlive the centre; null plays nothing. On Android effect status is never asked for.
    AudioCenter(eng::AudioEngine* engine, std::string_view platformId);
    AudioCenter(const AudioCenter&) = delete;
    AudioCenter& operator=(const AudioCenter&) = delete;

    /* LIFE */
    void start();
    void preloadBattleSounds();
    // Clears every refusal flag; the game calls it on every frame.
    void update(float dt);

    /* MUSIC */
    // Loops unless isLoop is false; a one-shot does not count as playing music.
    void playBGM(const std::string& name, bool isLoop = true);
    void stopBGM(bool isReleaseData = false);
    void pauseBGM();
    void resumeBGM();
    bool isPlayingBGM() const { return _isPlayingBGM; }

    /* EFFECTS */
    // The play's handle; nothing when the sound switch is off or the play was refused.
    std::optional<int> playSound(const std::string& name, bool isLoop = false);
    void stopSound(std::optional<int> handle);
    void stopAllSounds();
    // loop true: only the looping effects; otherwise every effect.
    void pauseAllSounds(bool loop = false);
    void resumeAllSounds(bool loop = false);
    // Plays the death sound of an enemy kind ("jijuxie", "zhangyu", "shayu"); other kinds play nothing.
    void playDeadAudio(std::string_view kind);

    /* SWITCHES */
    void setSwitch(bool music, bool sound);

    /* STATE, read by tests */
    bool _musicIsOpen = true;
    bool _soundIsOpen = true;
    bool _isPlayingBGM = false;
    std::string _lastBGM;
    std::unordered_set<int> _normalSoundList;  // every looping effect ever started
    std::unordered_map<std::string, int> _soundPlayCount;
    std::unordered_map<std::string, std::vector<int>> _soundHandle;
    std::unordered_map<std::string, int> _soundLimit{{"sound_kongju", 1}, {"sound_yinbota", 2}};
    std::unordered_map<std::string, bool> _flagSoundStaus;

private:
    template <std::size_t N>
    void preload(const std::array<std::string_view, N>& names);

    AudioCenter(std::function<eng::AudioEngine*()> engine, std::string_view platformId);
    static std::string fileOf(std::string_view name) { return std::string(name) + ".mp3"; }
    bool admit(const std::string& name);
    int limitOf(const std::string& name) const;
    // Drops the handles of name whose plays have ended.
    void recount(const std::string& name);
    int effectStatus(int handle) const;
    // loop true: `each` on every looping effect; otherwise `all`.
    void applyToEffects(bool loop, void (eng::AudioEngine::*each)(int), void (eng::AudioEngine::*all)());

    // Asked at each call, since the director's engine may be replaced; a null answer plays nothing.
    std::function<eng::AudioEngine*()> _engine;
    bool _isAndroid;
};

inline AudioCenter* g_audioCenter = nullptr;
