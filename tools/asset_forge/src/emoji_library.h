// The Twemoji pictures the creatures, items and icons are made of: SVG files by code point ("1f980" is the crab),
// read once and rendered with librsvg into any box. Some pictures stand on a square of sea or a wave tile that
// would show as a box in our scenes; the manifest's cut-outs name the colours of those shapes, left out on reading.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "canvas.h"

namespace forge {

class EmojiLibrary {
public:
    // Fill colours ("#55ACEE") to leave out of a picture, by code.
    using Cutouts = std::map<std::string, std::vector<std::string>>;

    explicit EmojiLibrary(std::filesystem::path svgDir, Cutouts cutouts = {});

    // Draws the picture filling box b; an unknown code throws with the file it looked for.
    void render(cairo_t* cr, const std::string& code, const Box& b) const;
    bool has(const std::string& code) const;
    // Version of the package the pictures come from, part of the forge's fingerprint.
    std::string packageVersion() const;

private:
    const std::string& svg(const std::string& code) const;

    std::filesystem::path _dir;
    Cutouts _cutouts;
    mutable std::mutex _mutex;
    mutable std::map<std::string, std::string> _files;
};

}  // namespace forge
