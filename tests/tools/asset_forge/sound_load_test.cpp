// The forged sounds decode in the engine, each as long as its voices ring (music as long as its loop), so the
// silent engine's clocks and the loops' timing match what was written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/sound_length.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = FZ_SOURCE_DIR;
const fs::path kAudio = kSource / "build/res-gen/audio";

// The Info frame tells the decoder the codec's delay and padding, so what decodes is what was written, to within
// rounding; without it a loop would gain some 50 ms of silence.
constexpr double kGaplessSlack = 0.005;
// Every effect ends with 20 ms of quiet so its last voice fades out cleanly.
constexpr double kEffectTail = 0.02;

nlohmann::json manifestSection(const char* section) {
    std::ifstream in(kSource / "tools/asset_forge/manifest.json");
    return nlohmann::json::parse(in).at(section);
}

}  // namespace

TEST(ForgedSounds, EffectsDecodeAtTheLengthOfTheirVoices) {
    const auto sounds = manifestSection("sounds");
    ASSERT_GE(sounds.size(), 36u);
    for (const auto& sound : sounds) {
        const std::string name = sound.at("name").get<std::string>();
        SCOPED_TRACE(name);
        double written = 0;
        for (const auto& v : sound.at("voices"))
            written = std::max(written, v.value("start", 0.0) + v.value("dur", 0.2));
        const auto length = eng::decodedSoundLength((kAudio / (name + ".mp3")).string());
        ASSERT_TRUE(length);
        EXPECT_NEAR(*length, written + kEffectTail, kGaplessSlack);
    }
}

TEST(ForgedSounds, MusicLoopsLastTheirWrittenBars) {
    for (const auto& music : manifestSection("music")) {
        const std::string name = music.at("name").get<std::string>();
        SCOPED_TRACE(name);
        const double loop = music.at("steps").get<double>() * 30.0 / music.at("bpm").get<double>();
        const auto length = eng::decodedSoundLength((kAudio / (name + ".mp3")).string());
        ASSERT_TRUE(length);
        EXPECT_NEAR(*length, loop, kGaplessSlack);
        // Opened as a stream, as the game plays music, the file gives the same length without a decode.
        const auto streamed = eng::musicLength((kAudio / (name + ".mp3")).string());
        ASSERT_TRUE(streamed);
        EXPECT_NEAR(*streamed, loop, kGaplessSlack);
    }
}
