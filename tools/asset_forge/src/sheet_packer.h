// Packs named pictures into one page (shelf packing, largest first, ties by name so a run always gives the
// same page) and writes the page with its frame list as a sprite-sheet property list.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

#include "canvas.h"

namespace forge {

struct PackedFrame {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
};

struct PackedPage {
    Surface page;
    std::vector<PackedFrame> frames;  // in name order
};

struct PackInput {
    std::string name;
    cairo_surface_t* picture;  // not owned; must outlive the call
};

// Throws when the pictures do not fit a page of maxSide x maxSide.
PackedPage packPictures(std::vector<PackInput> pictures, int maxSide, int padding = 2);

// Writes the common sprite-packer property list (format 2) for a page whose texture file is textureName.
void writeSheetPlist(const PackedPage& page, const std::string& textureName, const std::filesystem::path& path);

}  // namespace forge
