// Road pieces of the battle map: sandy bricks (trap places may go on them) and wooden boardwalk planks
// (narrow road), joined to their neighbours on the sides named in "connect" ("l", "r", "u", "d"),
// and the rim strips that edge a device cell beside the road.
#include <cmath>

#include "painter.h"

namespace forge {

namespace {

using nlohmann::json;

struct Sides {
    bool l = false, r = false, u = false, d = false;
};

Sides sidesOf(const std::string& connect) {
    return {connect.find('l') != std::string::npos, connect.find('r') != std::string::npos,
            connect.find('u') != std::string::npos, connect.find('d') != std::string::npos};
}

Box inset(const Canvas& c, const Sides& s, double m) {
    const double left = s.l ? 0 : m;
    const double right = s.r ? 0 : m;
    const double top = s.u ? 0 : m;
    const double bottom = s.d ? 0 : m;
    return {left, top, c.width() - left - right, c.height() - top - bottom};
}

void piecePath(cairo_t* cr, const Box& b, const Sides& s, double radius) {
    // Corners round only where neither of their sides joins a neighbour.
    const double tl = (s.u || s.l) ? 0 : radius;
    const double tr = (s.u || s.r) ? 0 : radius;
    const double br = (s.d || s.r) ? 0 : radius;
    const double bl = (s.d || s.l) ? 0 : radius;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, b.x + tl, b.y);
    cairo_line_to(cr, b.x + b.w - tr, b.y);
    if (tr > 0) cairo_arc(cr, b.x + b.w - tr, b.y + tr, tr, -M_PI / 2, 0);
    cairo_line_to(cr, b.x + b.w, b.y + b.h - br);
    if (br > 0) cairo_arc(cr, b.x + b.w - br, b.y + b.h - br, br, 0, M_PI / 2);
    cairo_line_to(cr, b.x + bl, b.y + b.h);
    if (bl > 0) cairo_arc(cr, b.x + bl, b.y + b.h - bl, bl, M_PI / 2, M_PI);
    cairo_line_to(cr, b.x, b.y + tl);
    if (tl > 0) cairo_arc(cr, b.x + tl, b.y + tl, tl, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// The open edges only, so joined sides show no seam.
void edgePath(cairo_t* cr, const Box& b, const Sides& s) {
    if (!s.u) {
        cairo_move_to(cr, b.x, b.y);
        cairo_line_to(cr, b.x + b.w, b.y);
    }
    if (!s.d) {
        cairo_move_to(cr, b.x, b.y + b.h);
        cairo_line_to(cr, b.x + b.w, b.y + b.h);
    }
    if (!s.l) {
        cairo_move_to(cr, b.x, b.y);
        cairo_line_to(cr, b.x, b.y + b.h);
    }
    if (!s.r) {
        cairo_move_to(cr, b.x + b.w, b.y);
        cairo_line_to(cr, b.x + b.w, b.y + b.h);
    }
}

void sand(Canvas& c, const Box& b, const Sides& s, int variant, const Rgba& tone) {
    const double radius = std::min(c.width(), c.height()) * 0.22;
    auto path = [&](cairo_t* cr) { piecePath(cr, b, s, radius); };
    // Wet sand and a line of foam where the road meets the sea.
    c.fill([&](cairo_t* cr) { piecePath(cr, {b.x - 6, b.y - 6, b.w + 12, b.h + 12}, s, radius + 6); }, {1, 1, 1, 0.7});
    c.fill([&](cairo_t* cr) { piecePath(cr, {b.x - 2, b.y - 2, b.w + 4, b.h + 4}, s, radius + 2); }, tone.darker(0.25));
    c.fill(path, tone);
    cairo_save(c.cr());
    path(c.cr());
    cairo_clip(c.cr());
    uint32_t state = 97u * static_cast<uint32_t>(variant) + static_cast<uint32_t>(c.width());
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1u << 24);
    };
    const int dots = c.width() * c.height() / 260;
    for (int i = 0; i < dots; ++i) {
        const double x = next() * c.width();
        const double y = next() * c.height();
        const double r = 0.8 + 1.6 * next();
        c.fill([&](cairo_t* cr) { Canvas::ellipse(cr, {x - r, y - r, 2 * r, 2 * r}); }, {0.76, 0.58, 0.33, 0.45});
    }
    if (variant >= 2) {
        const double sx = c.width() * (0.25 + 0.5 * next());
        const double sy = c.height() * (0.25 + 0.5 * next());
        const double r = std::min(c.width(), c.height()) * 0.07;
        c.fill(
            [&](cairo_t* cr) {
                Canvas::ellipse(cr, {sx - r, sy - r * 0.7, 2 * r, 1.4 * r});
            },
            variant == 2 ? Rgba{0.7, 0.66, 0.6, 0.8} : Rgba{1, 0.72, 0.7, 0.9});
    }
    cairo_restore(c.cr());
    c.stroke([&](cairo_t* cr) { edgePath(cr, b, s); }, tone.darker(0.3), 3);
}

void planks(Canvas& c, const Box& b, const Sides& s, bool acrossX) {
    auto path = [&](cairo_t* cr) { piecePath(cr, b, s, 6); };
    c.shadow(path, {0.05, 0.2, 0.3, 0.5}, 0, 6, 8);
    c.fillVertical(path, Rgba::parse("#c98a4b"), Rgba::parse("#9c6430"), b);
    cairo_save(c.cr());
    path(c.cr());
    cairo_clip(c.cr());
    const int count = 4;
    for (int i = 1; i < count; ++i) {
        c.stroke(
            [&](cairo_t* cr) {
                if (acrossX) {
                    const double x = b.x + b.w * i / count;
                    cairo_move_to(cr, x, b.y);
                    cairo_line_to(cr, x, b.y + b.h);
                } else {
                    const double y = b.y + b.h * i / count;
                    cairo_move_to(cr, b.x, y);
                    cairo_line_to(cr, b.x + b.w, y);
                }
            },
            Rgba::parse("#6e4220"), 3);
    }
    cairo_restore(c.cr());
    c.stroke([&](cairo_t* cr) { edgePath(cr, b, s); }, Rgba::parse("#5a3418"), 4);
}

void rim(Canvas& c, const std::string& side, const Rgba& tone) {
    const double k = 0.28;
    Box b = c.bounds();
    Sides s{true, true, true, true};
    if (side == "u") {
        b.h *= k;
        s.d = false;
    } else if (side == "d") {
        b.y += b.h * (1 - k);
        b.h *= k;
        s.u = false;
    } else if (side == "l") {
        b.w *= k;
        s.r = false;
    } else {
        b.x += b.w * (1 - k);
        b.w *= k;
        s.l = false;
    }
    sand(c, b, s, 1, tone);
}

}  // namespace

void paintBrick(Canvas& c, const json& p, const Frame&) {
    const std::string style = p.value("style", "sand");
    const Rgba tone = colourOf(p, "tone", "#f4d89c");
    if (style == "rim") {
        rim(c, p.at("side").get<std::string>(), tone);
        return;
    }
    const Sides s = sidesOf(p.value("connect", ""));
    const double margin = std::min(c.width(), c.height()) * 0.1;
    if (style == "plank") {
        const Box b = inset(c, s, margin * 1.6);
        planks(c, b, s, s.l || s.r);
    } else {
        sand(c, inset(c, s, margin), s, p.value("variant", 1), tone);
    }
}

}  // namespace forge
