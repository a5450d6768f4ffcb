// The regions of a skeleton's atlas (".atlas"): which rectangle of which page image each attachment shows, with
// the trimming the packer did. Pure data; the node that draws a skeleton loads the page textures.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/types.h"

namespace eng::skel {

struct AtlasRegion {
    std::string name;
    int page = 0;
    // Pixels from the page's top-left.
    Rect rect;
    // Where the packed rectangle sits in the untrimmed picture, from its lower-left corner.
    Vec2 offset;
    Size originalSize;
};

struct AtlasPage {
    std::string file;
    // Nothing: the size of the image itself.
    std::optional<Size> size;
    bool nearestFilter = false;
};

struct AtlasData {
    std::vector<AtlasPage> pages;
    std::vector<AtlasRegion> regions;

    const AtlasRegion* findRegion(std::string_view name) const;
};

// Reads atlas JSON; on a fault gives nothing and sets `error` to "<place>: <what is wrong>".
std::optional<AtlasData> parseAtlasData(std::string_view text, std::string& error);

}  // namespace eng::skel
