/*
 * Writes a particle system as a property list, with the small white texture it names beside it.
 * The texture is painted first; then the manifest's values are laid over a copy of the defaults,
 * and the result goes out key by key. The default table is also the list of allowed keys, so an
 * override it lacks stops the run. As the table is a sorted map, keys come out in the same order
 * each time.
 */
#include "particle_writer.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <map>
#include <stdexcept>

#include "image_writer.h"
#include "painter.h"

namespace forge {

namespace {

using nlohmann::json;

// A falling-sparkle system at rest: the manifest changes what makes each one its own.
const std::map<std::string, double>& defaults() {
    // Built once and shared, so callers must copy it before changing anything. A new key has to be
    // added here before a manifest may set it.
    static const std::map<std::string, double> values = {
        {"maxParticles", 60},
        {"angle", 270},
        {"angleVariance", 20},
        {"duration", -1},
        {"blendFuncSource", 770},
        {"blendFuncDestination", 1},
        {"startColorRed", 1},
        {"startColorGreen", 1},
        {"startColorBlue", 1},
        {"startColorAlpha", 1},
        {"startColorVarianceRed", 0},
        {"startColorVarianceGreen", 0},
        {"startColorVarianceBlue", 0},
        {"startColorVarianceAlpha", 0},
        {"finishColorRed", 1},
        {"finishColorGreen", 1},
        {"finishColorBlue", 1},
        {"finishColorAlpha", 0},
        {"finishColorVarianceRed", 0},
        {"finishColorVarianceGreen", 0},
        {"finishColorVarianceBlue", 0},
        {"finishColorVarianceAlpha", 0},
        {"startParticleSize", 24},
        {"startParticleSizeVariance", 8},
        {"finishParticleSize", 12},
        {"finishParticleSizeVariance", 4},
        {"sourcePositionx", 0},
        {"sourcePositiony", 0},
        {"sourcePositionVariancex", 400},
        {"sourcePositionVariancey", 0},
        {"particleLifespan", 4},
        {"particleLifespanVariance", 1},
        {"emitterType", 0},
        {"gravityx", 0},
        {"gravityy", -20},
        {"speed", 60},
        {"speedVariance", 20},
        {"radialAcceleration", 0},
        {"radialAccelVariance", 0},
        {"tangentialAcceleration", 0},
        {"tangentialAccelVariance", 0},
        {"rotationStart", 0},
        {"rotationStartVariance", 180},
        {"rotationEnd", 0},
        {"rotationEndVariance", 180},
        {"maxRadius", 0},
        {"maxRadiusVariance", 0},
        {"minRadius", 0},
        {"minRadiusVariance", 0},
        {"rotatePerSecond", 0},
        {"rotatePerSecondVariance", 0},
    };
    return values;
}

void writeTexture(const json& spec, const EmojiLibrary& emoji, const std::filesystem::path& path) {
    const int size = spec.value("textureSize", 32);
    Canvas c(size, size, emoji);
    const Box b = c.bounds();
    if (spec.value("shape", "dot") == "flake") {
        c.fillRadial([&](cairo_t* cr) { Canvas::star(cr, b, 6, 0.45); }, {1, 1, 1, 1}, {0.85, 0.95, 1, 0.7}, b);
    } else {
        // White fading to clear at the rim, so the dot has no hard edge.
        c.fillRadial([&](cairo_t* cr) { Canvas::ellipse(cr, b); }, {1, 1, 1, 1}, {1, 1, 1, 0}, b);
    }
    // The released surface is a temporary that lives until this call returns, long enough for the
    // write.
    writeImage(c.release().get(), path);
}

}  // namespace

void writeParticles(const json& spec, const EmojiLibrary& emoji, const std::filesystem::path& dir) {
    const std::string name = spec.at("name").get<std::string>();
    const std::string texture = spec.at("texture").get<std::string>();
    writeTexture(spec, emoji, dir / texture);
    std::map<std::string, double> values = defaults();
    const json overrides = spec.value("values", json::object());
    for (const auto& [key, value] : overrides.items()) {
        // Catches a misspelt key, which would otherwise leave the default in force unnoticed. The
        // list is not opened yet at this point, but the texture is already written.
        if (!values.count(key)) throw std::runtime_error("particle file " + name + ": unknown key " + key);
        values[key] = value.get<double>();
    }
    std::ofstream out(dir / name, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n";
    // Six significant digits, so 0.33333333 is written as 0.333333.
    out << std::setprecision(6);
    for (const auto& [key, value] : values) {
        // These keys go out as integers, the rest as reals. The rfind from position 0 is a prefix
        // test that takes both blendFunc keys. A new whole-number key must be added here too.
        const bool whole = key == "maxParticles" || key == "emitterType" || key.rfind("blendFunc", 0) == 0;
        out << "    <key>" << key << "</key>\n";
        if (whole) {
            out << "    <integer>" << static_cast<long>(std::lround(value)) << "</integer>\n";
        } else {
            out << "    <real>" << value << "</real>\n";
        }
    }
    out << "    <key>textureFileName</key>\n    <string>" << texture << "</string>\n</dict>\n</plist>\n";
    // A stream that failed to open stays failed through all the writes, so this one test covers
    // that as well.
    if (!out) throw std::runtime_error("cannot write " + (dir / name).string());
}

}  // namespace forge
