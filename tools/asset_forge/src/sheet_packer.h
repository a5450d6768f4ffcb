// Packs named pictures into one page (shelf packing, largest first, ties by name so a run always gives the
// same page) and writes the page with its frame list as a sprite-sheet property list. A trimmed page keeps only
// the part of each picture that shows (its clear border left out), and its list says where that part sits in the
// whole picture, so a sprite shows it the same.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

#include "canvas.h"

namespace forge {

struct PackedFrame {
    std::string name;
    // On the page.
    int x = 0, y = 0, w = 0, h = 0;
    // Where the packed part sits in the whole picture, and the whole picture's size.
    int left = 0, top = 0, fullW = 0, fullH = 0;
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
PackedPage packPictures(std::vector<PackInput> pictures, int maxSide, int padding = 2, bool trim = false);

// Writes the common sprite-packer property list (format 2) for a page whose texture file is textureName.
void writeSheetPlist(const PackedPage& page, const std::string& textureName, const std::filesystem::path& path);

}  // namespace forge
