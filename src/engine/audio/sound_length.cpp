/*
 * Measures how many seconds a sound or a piece of music lasts, using SDL_mixer's decoders. Both
 * functions go through cachedLength, which resolves the path, makes sure a mixer is open and calls
 * the given measure once per file name. The caches are static and unsynchronised, so calls from
 * several threads need outside locking.
 */
#include "engine/audio/sound_length.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <map>

#include "engine/render/resource_path.h"

namespace eng {

namespace {

bool decoderReady() {
    // Runs once; a failure is remembered as well and not tried again.
    static const bool ready = [] {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        // A non-zero answer means a mixer is already open, and its format serves for decoding.
        if (Mix_QuerySpec(&frequency, &format, &channels) != 0) return true;
        // The dummy driver lets the mixer open without a sound device. The hint must be set before
        // the subsystem starts, as the driver is chosen then.
        if (SDL_WasInit(SDL_INIT_AUDIO) == 0) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        return Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }();
    return ready;
}

// A file's length by `measure` (given the resolved path; nothing, with the mixer's error, when it fails), printed
// problems and all, cached per file.
template <class Measure>
std::optional<double> cachedLength(std::map<std::string, std::optional<double>>& lengths, const std::string& file,
                                   Measure measure) {
    // A stored empty result counts as found, so a bad file is reported once and not measured
    // again.
    if (auto found = lengths.find(file); found != lengths.end()) return found->second;
    std::optional<double> length;
    const std::string path = resolveResourcePath(file);
    if (path.empty()) {
        std::fprintf(stderr, "audio: cannot play %s: no such file\n", file.c_str());
    } else if (!decoderReady()) {
        std::fprintf(stderr, "audio: cannot decode %s: %s\n", file.c_str(), Mix_GetError());
    } else if (length = measure(path); !length) {
        std::fprintf(stderr, "audio: cannot play %s: %s\n", file.c_str(), Mix_GetError());
    }
    lengths.emplace(file, length);
    return length;
}

}  // namespace

std::optional<double> decodedSoundLength(const std::string& file) {
    static std::map<std::string, std::optional<double>> lengths;
    return cachedLength(lengths, file, [](const std::string& path) -> std::optional<double> {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (chunk == nullptr) return std::nullopt;
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        // The chunk was converted to the open mixer's format, so that format, not the file's,
        // gives the byte rate. At 44100 Hz, 2 channels and 16 bits it is 44100 * 2 * 2 = 176400
        // bytes a second, and 352800 bytes last 2 seconds.
        Mix_QuerySpec(&frequency, &format, &channels);
        const double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
        const double length = bytesPerSecond > 0.0 ? chunk->alen / bytesPerSecond : 0.0;
        Mix_FreeChunk(chunk);
        return length;
    });
}

std::optional<double> musicLength(const std::string& file) {
    // Separate from the effects' cache, because the same file may be measured in both ways.
    static std::map<std::string, std::optional<double>> lengths;
    return cachedLength(lengths, file, [](const std::string& path) -> std::optional<double> {
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        if (music == nullptr) return std::nullopt;
        const double length = Mix_MusicDuration(music);
        Mix_FreeMusic(music);
        // The mixer gives a negative duration when it cannot tell the length; callers then get
        // nothing, as for a failed load.
        if (length < 0.0) return std::nullopt;
        return length;
    });
}

}  // namespace eng
