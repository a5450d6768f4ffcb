/*
 * Turns a list of map decorations into drawable pieces: the items are sorted by height, matched by
 * id to a picture, measured, then turned or moved as their layout type asks. The corner and side
 * rules share one test of which screen quarter a piece lies in, and both need the picture's size,
 * so lookup and measuring come first. The final position goes into the piece and its item alike.
 * Items that get no piece stay in the list, so the result can be shorter than it.
 */
#include "app/game/map/garnish_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "morvix/log.h"

namespace {

// How far a following piece moves out on a pad screen, whose extra height shows more of the map's edges.
constexpr float kPadShift = 180;

struct Quadrant {
    bool left;
    bool bottom;
};

// The turn and centre of a corner piece, drawn for the bottom-left corner, in each corner of the screen.
void intoCorner(MapPiece& piece, Quadrant q, eng::Size pic, eng::Size screen, float px, float py) {
    const float w = pic.width, h = pic.height, W = screen.width, H = screen.height;
    if (!q.left && !q.bottom) {
        piece.rotation = 180;
        piece.pos = {W - w / 2 + px, H - h / 2 + py};
    } else if (q.left && !q.bottom) {
        // A quarter turn swaps the picture's extents, so h counts across and w upwards: with no
        // pushes, a 200 by 100 picture on a 960 by 640 screen is centred at (50, 540) and touches
        // both edges. The pushes stay in screen axes and do not turn with the picture.
        piece.rotation = 90;
        piece.pos = {h / 2 - px, H - w / 2 + py};
    } else if (q.left) {
        piece.rotation = 0;
        piece.pos = {w / 2 - px, h / 2 - py};
    } else {
        piece.rotation = 270;
        piece.pos = {W - h / 2 + px, w / 2 - py};
    }
}

// The centre of a side piece in its corner; it keeps its own turn.
eng::Vec2 toSide(Quadrant q, eng::Size pic, eng::Size screen, float px, float py) {
    const float x = q.left ? pic.width / 2 - px : screen.width - pic.width / 2 + px;
    const float y = q.bottom ? pic.height / 2 - py : screen.height - pic.height / 2 + py;
    return {x, y};
}

}  // namespace

GarnishItem GarnishItem::of(const morvix::Value& record, eng::Vec2 pos) {
    GarnishItem item;
    item.id = static_cast<int>(record["id"].asInt());
    item.flipX = record["flipX"] == morvix::Value(1);
    item.flipY = record["flipY"] == morvix::Value(1);
    if (record["rotation"].isNumber()) item.rotation = static_cast<float>(record["rotation"].asNumber());
    item.px = static_cast<float>(record["px"].asNumber());
    item.py = static_cast<float>(record["py"].asNumber());
    item.pos = pos;
    item.record = record;
    return item;
}

int GarnishItem::layout() const {
    return garnishLayoutOf(id);
}

std::vector<MapPiece> layGarnish(std::span<GarnishItem> items, const GarnishImages& images, const PictureSize& sizeOf,
                                 const GarnishScreen& screen, int brickZ) {
    // Stable, so items at equal heights keep the order the map gave them.
    std::stable_sort(items.begin(), items.end(),
                     [](const GarnishItem& a, const GarnishItem& b) { return a.pos.y > b.pos.y; });
    const eng::Vec2 middle{screen.visible.width / 2, screen.visible.height / 2};
    std::vector<MapPiece> pieces;
    for (GarnishItem& item : items) {
        const auto image = images.find(item.id);
        if (image == images.end()) {
            // An id the table does not know costs only its own piece.
            morvix::log("GarnishImg error not found id " + std::to_string(item.id));
            continue;
        }
        const std::optional<eng::Size> pic = sizeOf(image->second);
        if (!pic) {
            morvix::log("GarnishImg error not found " + image->second);
            break;
        }
        const int layout = item.layout();
        // For a corner piece the rotation set here is replaced by intoCorner, while its flips are
        // kept.
        MapPiece piece{image->second, item.pos,   item.rotation.value_or(0),
                       item.flipX,    item.flipY, layout == Garnish_siJao ? brickZ - 1 : brickZ + 1};
        const float px = std::abs(item.px);
        // On a pad the vertical push is dropped, leaving corner and side pieces flush with the top
        // or bottom edge.
        const float py = screen.isPad ? 0 : std::abs(item.py);
        // With the middle at 320, a piece at 400 moves to 580 and one at 300 to 120.
        if (layout == Garnish_genSui && screen.isPad) piece.pos.y += piece.pos.y > middle.y ? kPadShift : -kPadShift;
        const Quadrant q{piece.pos.x < middle.x, piece.pos.y < middle.y};
        if (layout == Garnish_siJao) intoCorner(piece, q, *pic, screen.visible, px, py);
        if (layout == Garnish_zuoYou) piece.pos = toSide(q, *pic, screen.visible, px, py);
        item.pos = piece.pos;
        pieces.push_back(std::move(piece));
    }
    return pieces;
}
