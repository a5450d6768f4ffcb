#include "engine/audio/sound_length.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <map>

#include "engine/render/resource_path.h"

namespace eng {

namespace {

bool decoderReady() {
    static const bool ready = [] {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        if (Mix_QuerySpec(&frequency, &format, &channels) != 0) return true;
        if (SDL_WasInit(SDL_INIT_AUDIO) == 0) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        return Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }();
    return ready;
}

}  // namespace

std::optional<double> decodedSoundLength(const std::string& file) {
    static std::map<std::string, std::optional<double>> lengths;
    if (auto found = lengths.find(file); found != lengths.end()) return found->second;
    std::optional<double> length;
    const std::string path = resolveResourcePath(file);
    if (path.empty()) {
        std::fprintf(stderr, "audio: cannot play %s: no such file\n", file.c_str());
    } else if (!decoderReady()) {
        std::fprintf(stderr, "audio: cannot decode %s: %s\n", file.c_str(), Mix_GetError());
    } else if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str()); chunk == nullptr) {
        std::fprintf(stderr, "audio: cannot play %s: %s\n", file.c_str(), Mix_GetError());
    } else {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        const double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
        length = bytesPerSecond > 0.0 ? chunk->alen / bytesPerSecond : 0.0;
        Mix_FreeChunk(chunk);
    }
    lengths.emplace(file, length);
    return length;
}

}  // namespace eng
