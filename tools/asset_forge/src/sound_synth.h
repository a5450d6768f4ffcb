// Synthesised sound: effects from a few enveloped voices (tones with pitch sweeps, filtered noise) and looping
// music from note patterns, rendered to mono samples and encoded as MP3.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

namespace forge {

constexpr int kSampleRate = 44100;

// An effect: spec.voices, each {wave, freq [from, to], start, dur, attack, vol, filter, vibrato}.
std::vector<float> synthEffect(const nlohmann::json& spec);
// A seamless loop: spec.bpm, spec.steps, spec.tracks of note patterns; a note that rings past the end wraps round.
std::vector<float> synthMusic(const nlohmann::json& spec);

// Encodes mono samples (-1..1) as constant-bit-rate MP3 with no ID3 tags, so a run always gives the same bytes;
// its Info frame lets gapless decoders trim the codec's delay and padding.
void writeMp3(const std::vector<float>& samples, int kbps, const std::filesystem::path& path);

}  // namespace forge
