// Road pieces of the battle map, drawn so that any two pieces that join meet without a seam: every piece is the
// same band of sand, stroked along lines from the picture's centre out past each joined side ("connect": "l", "r",
// "u", "d"), so a joined side always shows the same cross-section and a bend turns round the cell's centre.
// Styles: "sand" (normal road, traps may go on it), "narrow" (footprints down the middle: no trap goes there) and
// "rim" (a pad with a stone edge for a device cell beside the road, joined on "side").
#include <algorithm>
#include <cmath>
#include <vector>

#include "painter.h"

namespace forge {

namespace {

using nlohmann::json;

struct Segment {
    double x0, y0, x1, y1;
};

// The band's width on a 96-pixel cell: 13 pixels of sea stay on each open side.
constexpr double kBand = 70;

std::vector<Segment> skeleton(const Canvas& c, const std::string& connect) {
    const double cx = c.width() / 2.0, cy = c.height() / 2.0, past = 24;
    std::vector<Segment> out;
    for (const char side : connect) {
        if (side == 'l') out.push_back({cx, cy, -past, cy});
        if (side == 'r') out.push_back({cx, cy, c.width() + past, cy});
        if (side == 'u') out.push_back({cx, cy, cx, -past});
        if (side == 'd') out.push_back({cx, cy, cx, c.height() + past});
    }
    // A pad on its own is a round blob.
    if (out.empty()) out.push_back({cx, cy, cx, cy});
    return out;
}

void strokeBand(Canvas& c, const std::vector<Segment>& bones, double width, const Rgba& colour) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_new_path(cr);
    for (const Segment& s : bones) {
        cairo_move_to(cr, s.x0, s.y0);
        cairo_line_to(cr, s.x1, s.y1);
    }
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// How far a point lies from the band's middle line.
double distanceTo(const std::vector<Segment>& bones, double x, double y) {
    double best = 1e9;
    for (const Segment& s : bones) {
        const double dx = s.x1 - s.x0, dy = s.y1 - s.y0;
        const double len2 = dx * dx + dy * dy;
        const double t = len2 > 0 ? std::clamp(((x - s.x0) * dx + (y - s.y0) * dy) / len2, 0.0, 1.0) : 0.0;
        best = std::min(best, std::hypot(x - (s.x0 + t * dx), y - (s.y0 + t * dy)));
    }
    return best;
}

class Speckle {
public:
    explicit Speckle(uint32_t seed) : _state(seed * 2654435761u + 12345u) {}
    double next() {
        _state = _state * 1664525u + 1013904223u;
        return (_state >> 8) / double(1u << 24);
    }

private:
    uint32_t _state;
};

void dot(Canvas& c, double x, double y, double rx, double ry, const Rgba& colour) {
    c.fill([&](cairo_t* cr) { Canvas::ellipse(cr, {x - rx, y - ry, 2 * rx, 2 * ry}); }, colour);
}

// The sand itself: a pale line of surf, wet sand at the water's edge, dry sand, a lighter crown, grains.
void sandBand(Canvas& c, const std::vector<Segment>& bones, const Rgba& tone, uint32_t seed) {
    strokeBand(c, bones, kBand + 20, {1, 1, 1, 0.16});
    strokeBand(c, bones, kBand + 10, {1, 1, 1, 0.34});
    strokeBand(c, bones, kBand + 4, tone.darker(0.22));
    strokeBand(c, bones, kBand, tone);
    strokeBand(c, bones, kBand * 0.55, tone.lighter(0.18).withAlpha(0.55));
    Speckle rnd(seed);
    const int grains = c.width() * c.height() / 200;
    for (int i = 0; i < grains; ++i) {
        const double x = 4 + rnd.next() * (c.width() - 8), y = 4 + rnd.next() * (c.height() - 8);
        const double r = 0.8 + 1.3 * rnd.next();
        if (distanceTo(bones, x, y) > kBand / 2 - 4) continue;
        dot(c, x, y, r, r, (rnd.next() < 0.7 ? tone.darker(0.28) : tone.lighter(0.5)).withAlpha(0.55));
    }
}

// Variants 2 and up carry a small find near the centre: a pebble, a pink shell.
void keepsake(Canvas& c, int variant, uint32_t seed) {
    if (variant < 2) return;
    Speckle rnd(seed + 77);
    const double x = c.width() / 2.0 + (rnd.next() - 0.5) * 30, y = c.height() / 2.0 + (rnd.next() - 0.5) * 30;
    if (variant == 2) {
        dot(c, x + 1, y + 2, 7, 5, {0, 0, 0, 0.15});
        dot(c, x, y, 7, 5, Rgba::parse("#b9b2a6"));
        dot(c, x - 2, y - 2, 3, 2, {1, 1, 1, 0.5});
        return;
    }
    const Rgba shell = Rgba::parse("#ffb3a8");
    c.fill(
        [&](cairo_t* cr) {
            cairo_move_to(cr, x, y + 6);
            cairo_arc(cr, x, y + 6, 9, M_PI * 1.15, M_PI * 1.85);
            cairo_close_path(cr);
        },
        shell);
    for (int k = -2; k <= 2; ++k)
        c.stroke(
            [&](cairo_t* cr) {
                cairo_move_to(cr, x, y + 6);
                cairo_line_to(cr, x + 3.6 * k, y - 1.5 + std::abs(k) * 0.8);
            },
            shell.darker(0.3), 1);
}

// Footprints along the middle line of each joined side, kept clear of the picture's edges so none is cut at a join.
void footprints(Canvas& c, const std::vector<Segment>& bones, const Rgba& tone) {
    const Rgba print = tone.darker(0.3).withAlpha(0.5);
    const double margin = 12, stride = 22;
    for (const Segment& s : bones) {
        const double len = std::hypot(s.x1 - s.x0, s.y1 - s.y0);
        if (len == 0) continue;
        const double ux = (s.x1 - s.x0) / len, uy = (s.y1 - s.y0) / len;
        for (int k = 0; k * stride < len; ++k) {
            const double along = stride / 2 + k * stride;
            const double side = (k % 2 == 0 ? 1 : -1) * 7;
            const double x = s.x0 + ux * along - uy * side, y = s.y0 + uy * along + ux * side;
            if (x < margin || y < margin || x > c.width() - margin || y > c.height() - margin) continue;
            const bool across = std::abs(ux) > 0.5;
            dot(c, x, y, across ? 5 : 3.2, across ? 3.2 : 5, print);
        }
    }
}

// A ring of stones round the pad's end, where the device stands.
void stoneEdge(Canvas& c, const std::string& side) {
    const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = kBand / 2 + 1;
    // The open half of the ring faces away from the road.
    const double facing = side == "u" ? M_PI / 2 : side == "d" ? -M_PI / 2 : side == "l" ? 0 : M_PI;
    const Rgba stone = Rgba::parse("#9d9488");
    for (int k = 0; k <= 8; ++k) {
        const double a = facing - M_PI / 2 + M_PI * k / 8;
        const double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
        dot(c, x + 1, y + 1.5, 6, 5, {0, 0, 0, 0.18});
        dot(c, x, y, 6, 5, k % 2 ? stone : stone.lighter(0.15));
        dot(c, x - 1.5, y - 1.5, 2.2, 1.6, {1, 1, 1, 0.45});
    }
}

}  // namespace

void paintBrick(Canvas& c, const json& p, const Frame&) {
    const std::string style = p.value("style", "sand");
    const Rgba tone = colourOf(p, "tone", "#f4d89c");
    const std::string connect = style == "rim" ? p.at("side").get<std::string>() : p.value("connect", "");
    const int variant = p.value("variant", 1);
    const uint32_t seed = static_cast<uint32_t>(variant * 131 + c.width() * 7 + c.height() * 3 + connect.size() * 17 +
                                                (style == "narrow" ? 5 : 0));
    const std::vector<Segment> bones = skeleton(c, connect);
    sandBand(c, bones, tone, seed);
    if (style == "narrow") footprints(c, bones, tone);
    if (style == "rim") stoneEdge(c, connect);
    if (style == "sand") keepsake(c, variant, seed);
}

}  // namespace forge
