/*
 * Renders JSON descriptions of sounds into mono float buffers and encodes such buffers as MP3.
 * Effects and music both come down to Voice records, which render adds into one shared buffer;
 * finish then limits the sum once, after the last voice is in. An effect's buffer is sized from
 * the voice that ends last, a music buffer from its step count. Noise seeds count up from 1 in the
 * order voices are rendered, so the same spec gives the same samples, while reordering voices
 * changes their noise.
 */
#include "sound_synth.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace forge {

namespace {

using nlohmann::json;

// Times are in seconds and frequencies in Hz. The pitch runs from f0 to f1 over the duration;
// render takes their ratio to a power, so both have to be above zero.
struct Voice {
    std::string wave = "sine";
    double f0 = 440, f1 = 440;
    double start = 0, dur = 0.2, attack = 0.005, vol = 0.5;
    double filter = 1;  // one-pole low-pass share per sample for noise; 1 leaves it bright
    // The rate is in Hz and the depth is a share of the frequency: 0.02 swings a 440 Hz tone by
    // 8.8 Hz either way.
    double vibratoRate = 0, vibratoDepth = 0;
    bool sustain = false;  // holds full level until the release at the end instead of decaying throughout
};

// Serves effect voices and whole music tracks alike; synthMusic overwrites the pitch, start and
// duration afterwards, so a track keeps its timbre, level, envelope and vibrato from here.
Voice voiceOf(const json& v) {
    Voice out;
    out.wave = v.value("wave", "sine");
    if (v.contains("freq")) {
        // A single number holds the pitch steady; an array sweeps from its first entry to its
        // second and throws when the second is missing.
        const auto& f = v["freq"];
        out.f0 = f.is_array() ? f.at(0).get<double>() : f.get<double>();
        out.f1 = f.is_array() ? f.at(1).get<double>() : out.f0;
    }
    out.start = v.value("start", 0.0);
    out.dur = v.value("dur", 0.2);
    out.attack = v.value("attack", 0.005);
    out.vol = v.value("vol", 0.5);
    out.filter = v.value("filter", 1.0);
    out.sustain = v.value("sustain", false);
    if (v.contains("vibrato")) {
        out.vibratoRate = v["vibrato"].at(0).get<double>();
        out.vibratoDepth = v["vibrato"].at(1).get<double>();
    }
    return out;
}

// Adds one voice into the buffer from sample `at`; with wrap set, samples past the end continue at the start.
void render(const Voice& v, std::vector<float>& out, size_t at, bool wrap, uint32_t seed) {
    // A voice shorter than one sample gives a count of 0, so the loop with its division by count
    // never runs.
    const size_t count = static_cast<size_t>(v.dur * kSampleRate);
    double phase = 0, low = 0;
    uint32_t noise = seed * 2654435761u + 1;
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        const double u = double(i) / count;
        // The sweep is geometric, so equal times cover equal musical intervals: from 150 to 45 Hz
        // the midpoint is about 82 Hz, not 97.5.
        double freq = v.f0 * std::pow(v.f1 / v.f0, u);
        if (v.vibratoRate > 0) freq *= 1 + v.vibratoDepth * std::sin(2 * M_PI * v.vibratoRate * t);
        // Phase is summed in cycles sample by sample, which keeps the wave continuous while the
        // frequency moves. The wrap into 0..1 is what the square, triangle and saw formulas rely
        // on.
        phase += freq / kSampleRate;
        phase -= std::floor(phase);
        double s = 0;
        if (v.wave == "sine") {
            s = std::sin(2 * M_PI * phase);
        } else if (v.wave == "square") {
            s = phase < 0.5 ? 0.6 : -0.6;
        } else if (v.wave == "triangle") {
            s = 4 * std::abs(phase - 0.5) - 1;
        } else if (v.wave == "saw") {
            s = (2 * phase - 1) * 0.7;
        } else if (v.wave == "noise") {
            noise = noise * 1664525u + 1013904223u;
            // The top 24 bits, divided by 2^23 and shifted down by 1, give a value from -1 up to
            // just under 1.
            const double white = (noise >> 8) / double(1u << 23) - 1;
            low += (white - low) * v.filter;
            s = low;
        } else {
            throw std::runtime_error("unknown wave '" + v.wave + "'");
        }
        // With an attack of 0 the comparison is false from the first sample, so nothing is divided
        // by zero.
        double env = t < v.attack ? t / v.attack : 1;
        if (v.sustain) {
            // The release takes 60 ms, or 30% of voices shorter than 0.2 s: a 0.1 s voice fades
            // over its last 30 ms.
            const double release = std::min(0.06, v.dur * 0.3);
            const double left = v.dur - t;
            if (left < release) env *= left / release;
        } else {
            // The squared fall is at a quarter of full level halfway through and close to zero at
            // the end, so the voice stops without a click.
            env *= std::pow(1 - u, 2);
        }
        size_t k = at + i;
        if (k >= out.size()) {
            if (!wrap) break;
            // The modulo also covers a voice longer than the whole loop, which goes round again
            // and adds onto itself.
            k %= out.size();
        }
        out[k] += static_cast<float>(s * env * v.vol);
    }
}

// Soft limiting keeps loud layers from clipping: the curve stays below 0.92 however many voices add up.
void finish(std::vector<float>& samples) {
    // Quiet samples gain about 1.29 times, while 1.0 comes out near 0.81. Running this twice on a
    // buffer would bend the levels again.
    for (float& s : samples) s = static_cast<float>(0.92 * std::tanh(s * 1.4));
}

// Counts semitones from A4 = 440 Hz, with octaves starting at C. "Bb3" is 2 - 1 - 12 = -11
// semitones, about 233 Hz. A name without an octave number makes stoi throw.
double noteFrequency(const std::string& name) {
    static const std::map<char, int> steps = {{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                              {'G', -2}, {'A', 0},  {'B', 2}};
    auto it = steps.find(name.at(0));
    if (it == steps.end()) throw std::runtime_error("bad note '" + name + "'");
    int semis = it->second;
    size_t i = 1;
    if (i < name.size() && name[i] == '#') {
        ++semis;
        ++i;
    } else if (i < name.size() && name[i] == 'b') {
        --semis;
        ++i;
    }
    const int octave = std::stoi(name.substr(i));
    return 440.0 * std::pow(2.0, (semis + (octave - 4) * 12) / 12.0);
}

// Splits at any run of whitespace, so extra spaces or line breaks in a pattern don't count as
// steps.
std::vector<std::string> tokens(const std::string& pattern) {
    std::istringstream in(pattern);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

// Any kind other than kick and snare becomes the short bright hat.
Voice drum(const std::string& kind, double start) {
    Voice v;
    v.start = start;
    if (kind == "kick") {
        v.wave = "sine";
        v.f0 = 150;
        v.f1 = 45;
        v.dur = 0.25;
        v.vol = 0.7;
    } else if (kind == "snare") {
        v.wave = "noise";
        v.filter = 0.5;
        v.dur = 0.16;
        v.vol = 0.35;
    } else {
        v.wave = "noise";
        v.dur = 0.05;
        v.vol = 0.12;
    }
    return v;
}

}  // namespace

std::vector<float> synthEffect(const json& spec) {
    double length = 0;
    std::vector<Voice> voices;
    for (const auto& v : spec.at("voices")) {
        voices.push_back(voiceOf(v));
        length = std::max(length, voices.back().start + voices.back().dur);
    }
    // The extra 20 ms leaves a little silence after the last voice and keeps rounding from cutting
    // it off.
    std::vector<float> out(static_cast<size_t>((length + 0.02) * kSampleRate), 0.f);
    uint32_t seed = 1;
    for (const auto& v : voices) render(v, out, static_cast<size_t>(v.start * kSampleRate), false, seed++);
    finish(out);
    return out;
}

std::vector<float> synthMusic(const json& spec) {
    // At 120 bpm a step lasts 0.25 s, so 64 steps make a 16 s loop.
    const double step = 60.0 / spec.at("bpm").get<double>() / 2;  // one token is an eighth note
    const int steps = spec.at("steps").get<int>();
    std::vector<float> out(static_cast<size_t>(std::lround(steps * step * kSampleRate)), 0.f);
    uint32_t seed = 1;
    for (const auto& track : spec.at("tracks")) {
        const auto notes = tokens(track.at("notes").get<std::string>());
        if (static_cast<int>(notes.size()) != steps)
            throw std::runtime_error(spec.at("name").get<std::string>() + ": a track has " +
                                     std::to_string(notes.size()) + " steps, not " + std::to_string(steps));
        for (size_t i = 0; i < notes.size(); ++i) {
            const std::string& n = notes[i];
            // A "-" was already counted into the note before it; one that follows a rest is silent
            // too.
            if (n == "." || n == "-") continue;
            Voice v;
            if (track.contains("drums")) {
                v = drum(n == "k" ? "kick" : n == "s" ? "snare" : "hat", i * step);
            } else {
                // "C4 - - ." holds for 3 steps. Dashes are not followed past the pattern's end;
                // only a note's ring carries it over into the start.
                size_t held = 1;
                while (i + held < notes.size() && notes[i + held] == "-") ++held;
                v = voiceOf(track);
                v.f0 = v.f1 = noteFrequency(n);
                v.start = i * step;
                v.dur = held * step * track.value("ring", 1.0);
            }
            // Each start is rounded from its own time instead of adding up rounded steps, so notes
            // don't drift over a long loop.
            render(v, out, static_cast<size_t>(std::lround(v.start * kSampleRate)), true, seed++);
        }
    }
    finish(out);
    return out;
}

void writeMp3(const std::vector<float>& samples, int kbps, const std::filesystem::path& path) {
    lame_global_flags* gf = lame_init();
    lame_set_in_samplerate(gf, kSampleRate);
    lame_set_out_samplerate(gf, kSampleRate);
    lame_set_num_channels(gf, 1);
    lame_set_mode(gf, MONO);
    lame_set_brate(gf, kbps);
    lame_set_quality(gf, 5);
    // The Info frame records the encoder's delay and padding, so gapless decoders trim them and a loop joins
    // without a click of silence.
    lame_set_bWriteVbrTag(gf, 1);
    // An ID3v2 tag would stand ahead of the Info frame, which is copied over the very first bytes
    // below.
    lame_set_write_id3tag_automatic(gf, 0);
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        throw std::runtime_error("the MP3 encoder refused its settings for " + path.string());
    }
    // LAME's worst case for the encode call is 1.25 bytes a sample plus 7200; the rest is room for
    // the flush.
    std::vector<unsigned char> mp3(samples.size() * 5 / 4 + 7200 + 16384);
    int bytes = lame_encode_buffer_ieee_float(gf, samples.data(), samples.data(), static_cast<int>(samples.size()),
                                              mp3.data(), static_cast<int>(mp3.size()));
    if (bytes < 0) {
        lame_close(gf);
        throw std::runtime_error("MP3 encoding failed for " + path.string());
    }
    bytes += lame_encode_flush(gf, mp3.data() + bytes, static_cast<int>(mp3.size()) - bytes);
    std::vector<unsigned char> tag(2880);
    // Asked for after the flush, when the totals are final, and before the close frees the
    // encoder.
    const size_t tagSize = lame_get_lametag_frame(gf, tag.data(), tag.size());
    lame_close(gf);
    // The encoder left room for the Info frame at the start; it is only known once everything is encoded.
    if (tagSize > 0 && tagSize <= static_cast<size_t>(bytes)) std::copy_n(tag.begin(), tagSize, mp3.begin());
    std::ofstream out(path, std::ios::binary);
    // A failed open leaves the stream bad, so the check after the write reports that as well.
    out.write(reinterpret_cast<const char*>(mp3.data()), bytes);
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace forge
