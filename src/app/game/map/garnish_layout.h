// Where the level's decorations (islands, stones, palms, starfish, shells, boats) stand: corner and side pieces
// pushed into the nearest screen corner, the others at their map object, as pieces for the map builder to draw.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/game/config/garnish_img_config.h"
#include "app/game/map/map_piece.h"
#include "engine/base/size.h"
#include "morvix/value.h"

// The layout types, the first decimal digit of a decoration id.
enum GarnishLayout : int {
    Garnish_siJao = 1,   // corner piece, turned into its corner, under the bricks
    Garnish_zuoYou = 2,  // side piece, moved into its corner, not turned
    Garnish_no = 3,      // stays where the map puts it
    Garnish_genSui = 4,  // stays, or moves 180 pixels further out on a pad screen
};

// One object of the map's "garnish" layer.
struct GarnishItem {
    int id = 0;
    bool flipX = false;
    bool flipY = false;
    std::optional<float> rotation;  // degrees clockwise
    float px = 0;                   // outward pushes; only their sizes count
    float py = 0;
    eng::Vec2 pos;         // the object's centre in world coordinates; the layout writes the final one
    morvix::Value record;  // the model's record the item was read from, for the map builder to write pos back

    // From the model's record of the object's properties plus `pos`.
    static GarnishItem of(const morvix::Value& record, eng::Vec2 pos);
    int layout() const;
};

struct GarnishScreen {
    eng::Size visible;  // the visible screen in design units
    bool isPad = false;
};

// The size of a picture before any turning, or nothing when it does not exist.
using PictureSize = std::function<std::optional<eng::Size>(std::string_view image)>;

// Sorts the items by height on the map, highest first (so the lower of two overlapping pieces is drawn over), and
// gives each its piece in that order, writing its final position into the item. A missing picture prints
// "GarnishImg error not found " with its name and ends the pass: no later decoration is placed. An id without an
// image in the table is reported the same way and only its own decoration is left out.
std::vector<MapPiece> layGarnish(std::span<GarnishItem> items, const GarnishImages& images, const PictureSize& sizeOf,
                                 const GarnishScreen& screen, int brickZ);
