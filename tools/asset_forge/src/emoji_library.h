// The Twemoji pictures the creatures, items and icons are made of: SVG files by code point ("1f980" is the crab),
// read once and rendered with librsvg into any box.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "canvas.h"

namespace forge {

class EmojiLibrary {
public:
    explicit EmojiLibrary(std::filesystem::path svgDir);

    // Draws the picture filling box b; an unknown code throws with the file it looked for.
    void render(cairo_t* cr, const std::string& code, const Box& b) const;
    bool has(const std::string& code) const;
    // Version of the package the pictures come from, part of the forge's fingerprint.
    std::string packageVersion() const;

private:
    const std::string& svg(const std::string& code) const;

    std::filesystem::path _dir;
    mutable std::mutex _mutex;
    mutable std::map<std::string, std::string> _files;
};

}  // namespace forge
