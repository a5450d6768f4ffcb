// Music and sound effects by file name. Effects are addressed by handles that stay unique for the whole run,
// so an ended handle keeps reporting "ended" even after its mixer channel plays something else.
#pragma once

#include <memory>
#include <string>

namespace eng {

class AudioEngine {
public:
    static constexpr int INVALID_HANDLE = -1;
    // What getEffectStatus reports.
    static constexpr int STATUS_ENDED = 0;
    static constexpr int STATUS_PLAYING = 1;
    static constexpr int STATUS_PAUSED = 2;

    // The mixer on the audio device, or the silent engine when `silent` is asked or no device opens.
    static std::unique_ptr<AudioEngine> create(bool silent);

    virtual ~AudioEngine() = default;

    /* EFFECTS */
    // A file that cannot be played gives INVALID_HANDLE (and a printed message).
    virtual int playEffect(const std::string& file, bool loop) = 0;
    virtual void stopEffect(int handle) = 0;
    // Pausing or resuming an ended or unknown handle does nothing.
    virtual void pauseEffect(int handle) = 0;
    virtual void resumeEffect(int handle) = 0;
    // STATUS_ENDED for ended and unknown handles.
    virtual int getEffectStatus(int handle) const = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void preloadEffect(const std::string& file) = 0;
    virtual void unloadEffect(const std::string& file) = 0;
    // 0 to 1.
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;

    /* MUSIC */
    virtual void playMusic(const std::string& file, bool loop) = 0;
    // With `releaseData` the decoded music is dropped as well.
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual float getMusicVolume() const = 0;

    /* TIME */
    // Called once a frame with the frame's length; the silent engine runs its clocks on it.
    virtual void update([[maybe_unused]] float dt) {}
    // While the window is away everything that sounds is held, and afterwards exactly that goes on again; what
    // the game paused itself stays paused. The silent engine's clocks stand still without update anyway.
    virtual void setSuspended([[maybe_unused]] bool suspended) {}
};

}  // namespace eng
