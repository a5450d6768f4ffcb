// The general recipe: a stack of layers (shapes, Twemoji pictures, text, rays), each placed in a box given in
// fractions of the picture and optionally animated across a frame sequence.
#include <cmath>
#include <vector>

#include "painter.h"

namespace forge {

namespace {

using nlohmann::json;

// The share of its box a line of words may fill across, leaving the outline room at the ends.
constexpr double kTextRoom = 0.9;

void shapePath(cairo_t* cr, const json& layer, const Box& b) {
    const std::string shape = layer.value("shape", "rrect");
    if (shape == "rrect") {
        Canvas::roundedRect(cr, b, layer.value("radius", 0.2) * std::min(b.w, b.h));
    } else if (shape == "circle" || shape == "ellipse") {
        Canvas::ellipse(cr, b);
    } else if (shape == "star") {
        Canvas::star(cr, b, layer.value("points", 5), layer.value("inner", 0.45));
    } else if (shape == "ring") {
        Canvas::ellipse(cr, b);
        const double k = layer.value("thickness", 0.2);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        Canvas::ellipse(cr, {b.x + b.w * k / 2, b.y + b.h * k / 2, b.w * (1 - k), b.h * (1 - k)});
    } else if (shape == "diamond") {
        cairo_move_to(cr, b.cx(), b.y);
        cairo_line_to(cr, b.x + b.w, b.cy());
        cairo_line_to(cr, b.cx(), b.y + b.h);
        cairo_line_to(cr, b.x, b.cy());
        cairo_close_path(cr);
    } else if (shape == "triangle") {
        // Points up; turn it with "rot" for the other headings.
        cairo_move_to(cr, b.cx(), b.y);
        cairo_line_to(cr, b.x + b.w, b.y + b.h);
        cairo_line_to(cr, b.x, b.y + b.h);
        cairo_close_path(cr);
    } else if (shape == "arrow") {
        // Points right, like the game's direction art before it is turned.
        const double shaft = b.h * 0.36;
        cairo_move_to(cr, b.x, b.cy() - shaft / 2);
        cairo_line_to(cr, b.x + b.w * 0.55, b.cy() - shaft / 2);
        cairo_line_to(cr, b.x + b.w * 0.55, b.y);
        cairo_line_to(cr, b.x + b.w, b.cy());
        cairo_line_to(cr, b.x + b.w * 0.55, b.y + b.h);
        cairo_line_to(cr, b.x + b.w * 0.55, b.cy() + shaft / 2);
        cairo_line_to(cr, b.x, b.cy() + shaft / 2);
        cairo_close_path(cr);
    } else if (shape == "cloud") {
        // A flat-bottomed base with round puffs on top, overlapping so the union reads as one cloud.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        Canvas::roundedRect(cr, {b.x, b.y + b.h * 0.5, b.w, b.h * 0.5}, b.h * 0.25);
        const int puffs = layer.value("lobes", 4);
        for (int i = 0; i < puffs; ++i) {
            const double u = (i + 0.5) / puffs;
            const double r = b.h * (0.28 + 0.14 * std::sin(M_PI * u));
            const double cx = b.x + b.w * (0.12 + 0.76 * u);
            const double cy = b.y + b.h * 0.62 - r * 0.7;
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        }
    } else if (shape == "blob") {
        // A soft island or cloud outline: a ring of bulges around the box.
        const int lobes = layer.value("lobes", 7);
        const int seed = layer.value("seed", 1);
        cairo_new_sub_path(cr);
        for (int i = 0; i <= lobes * 8; ++i) {
            const double a = 2 * M_PI * i / (lobes * 8);
            const double wobble = 0.88 + 0.12 * std::sin(a * lobes + seed) + 0.05 * std::sin(a * 3 + seed * 2);
            const double x = b.cx() + std::cos(a) * b.w / 2 * wobble;
            const double y = b.cy() + std::sin(a) * b.h / 2 * wobble;
            if (i == 0) {
                cairo_move_to(cr, x, y);
            } else {
                cairo_line_to(cr, x, y);
            }
        }
        cairo_close_path(cr);
    } else {
        throw std::runtime_error("unknown shape '" + shape + "'");
    }
}

void drawShape(Canvas& c, const json& layer, const Box& b) {
    auto path = [&](cairo_t* cr) { shapePath(cr, layer, b); };
    // A shape made of overlapping parts (a cloud) is outlined beneath its fill, so only the rim shows.
    const bool rimOnly = layer.value("shape", "") == "cloud";
    if (rimOnly && layer.contains("outline"))
        c.stroke(path, colourOf(layer, "outline", "#000000"), 2 * layer.value("ow", 3.0));
    if (layer.contains("glossy")) {
        c.glossy(path, b, colourOf(layer, "glossy", "#ffffff"), layer.value("ow", 0.0));
        return;
    }
    if (layer.contains("radial")) {
        const auto& r = layer["radial"];
        c.fillRadial(path, Rgba::parse(r.at(0).get<std::string>()), Rgba::parse(r.at(1).get<std::string>()), b);
    } else if (layer.contains("fill")) {
        const auto& fill = layer["fill"];
        if (fill.is_array()) {
            const Rgba from = Rgba::parse(fill.at(0).get<std::string>()),
                       to = Rgba::parse(fill.at(1).get<std::string>());
            if (layer.value("across", false)) {
                c.fillAcross(path, from, to, b);
            } else {
                c.fillVertical(path, from, to, b);
            }
        } else {
            c.fill(path, Rgba::parse(fill.get<std::string>()));
        }
    }
    if (layer.contains("outline") && !rimOnly)
        c.stroke(path, colourOf(layer, "outline", "#000000"), layer.value("ow", 3.0));
}

// Twemoji has no pearl, the game's currency: an emoji layer naming "pearl" draws a lit sphere with a pink sheen.
constexpr const char* kPearl = "pearl";

void drawPearl(Canvas& c, const Box& b) {
    const double r = std::min(b.w, b.h) * 0.42;
    const Box ball{b.cx() - r, b.cy() - r, 2 * r, 2 * r};
    const auto sphere = [&](cairo_t* cr) { Canvas::ellipse(cr, ball); };
    // The light falls from the upper left, so the brightest point sits there and the lower right stays dim.
    const double lightX = b.cx() - 0.35 * r, lightY = b.cy() - 0.35 * r, reach = 1.6 * r;
    c.fillRadial(sphere, Rgba::parse("#ffffff"), Rgba::parse("#bfaed3"),
                 {lightX - reach, lightY - reach, 2 * reach, 2 * reach});
    c.fillRadial(sphere, Rgba::parse("#ffd6e600"), Rgba::parse("#ffb3cf66"), ball);
    c.stroke(sphere, Rgba::parse("#8e7aa6"), r * 0.07);
    const Box glint{b.cx() - 0.62 * r, b.cy() - 0.62 * r, 0.5 * r, 0.34 * r};
    c.fill([&](cairo_t* cr) { Canvas::ellipse(cr, glint); }, Rgba::parse("#ffffffe6"));
}

void drawRays(Canvas& c, const json& layer, const Box& b) {
    const int count = layer.value("count", 12);
    const Rgba colour = colourOf(layer, "color", "#fff3b0a0");
    const double r = std::max(b.w, b.h) / 2;
    for (int i = 0; i < count; ++i) {
        const double a0 = 2 * M_PI * i / count;
        const double a1 = a0 + M_PI / count;
        c.fillRadial(
            [&](cairo_t* cr) {
                cairo_move_to(cr, b.cx(), b.cy());
                cairo_arc(cr, b.cx(), b.cy(), r, a0, a1);
                cairo_close_path(cr);
            },
            colour, colour.withAlpha(0), b);
    }
}

void drawDots(Canvas& c, const json& layer, const Box& b, const Frame& f) {
    // Deterministic scatter (a small LCG), so a picture is the same on every run; "twinkle" moves it per frame.
    uint32_t state = layer.value("seed", 7u) + (layer.value("twinkle", false) ? static_cast<uint32_t>(f.index) : 0u);
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1u << 24);
    };
    const int count = layer.value("count", 10);
    const Rgba colour = colourOf(layer, "color", "#ffffffc0");
    const double size = layer.value("size", 0.04) * std::min(c.width(), c.height());
    const bool stars = layer.value("stars", false);
    for (int i = 0; i < count; ++i) {
        const double x = b.x + next() * b.w;
        const double y = b.y + next() * b.h;
        const double s = size * (0.5 + next());
        const Box d{x - s / 2, y - s / 2, s, s};
        c.fillRadial([&](cairo_t* cr) { stars ? Canvas::star(cr, d, 4, 0.3) : Canvas::ellipse(cr, d); }, colour,
                     colour.withAlpha(colour.a * 0.3), d);
    }
}

// A smooth line through the points (fractions of the picture), dashed when "dash" is given: routes on maps.
void drawRoute(Canvas& c, const json& layer) {
    std::vector<std::pair<double, double>> pts;
    for (const auto& p : layer.at("path"))
        pts.emplace_back(p.at(0).get<double>() * c.width(), p.at(1).get<double>() * c.height());
    if (pts.size() < 2) return;
    auto path = [&](cairo_t* cr) {
        cairo_move_to(cr, pts[0].first, pts[0].second);
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            // Catmull-Rom through the neighbours, written as cubic Bezier segments.
            const auto& p0 = pts[i == 0 ? 0 : i - 1];
            const auto& p1 = pts[i];
            const auto& p2 = pts[i + 1];
            const auto& p3 = pts[std::min(i + 2, pts.size() - 1)];
            cairo_curve_to(cr, p1.first + (p2.first - p0.first) / 6, p1.second + (p2.second - p0.second) / 6,
                           p2.first - (p3.first - p1.first) / 6, p2.second - (p3.second - p1.second) / 6, p2.first,
                           p2.second);
        }
    };
    const double width = layer.value("width", 10.0);
    const double dash = layer.value("dash", 0.0);
    if (dash > 0) {
        const double pattern[2] = {dash, dash * 0.8};
        cairo_set_dash(c.cr(), pattern, 2, 0);
    }
    c.stroke(path, colourOf(layer, "outline", "#c9995a"), width + 4);
    c.stroke(path, colourOf(layer, "color", "#fbe6b0"), width);
    cairo_set_dash(c.cr(), nullptr, 0, 0);
}

void drawLayer(Canvas& c, const json& layer, const Box& b, const Frame& f) {
    if (layer.contains("shape")) {
        drawShape(c, layer, b);
    } else if (layer.contains("emoji") && layer["emoji"] == kPearl) {
        drawPearl(c, b);
    } else if (layer.contains("emoji")) {
        if (layer.contains("hue")) {
            const Rgba hue = colourOf(layer, "hue", "#ffffff");
            c.emoji(layer["emoji"].get<std::string>(), b, &hue);
        } else {
            c.emoji(layer["emoji"].get<std::string>(), b);
        }
    } else if (layer.contains("text")) {
        // Words longer than their box (an English label where the Chinese one was two characters) shrink to fit.
        const std::string text = layer["text"].get<std::string>();
        const double wanted = layer.value("size", 0.5) * c.height();
        const double advance = c.textAdvance(text, wanted);
        const double room = b.w * kTextRoom;
        const double size = advance > room ? wanted * room / advance : wanted;
        c.text(text, b.cx(), b.cy(), size, colourOf(layer, "color", "#ffffff"), colourOf(layer, "outline", "#5a2d0c"),
               layer.value("ow", size * 0.08));
    } else if (layer.contains("rays")) {
        drawRays(c, layer, b);
    } else if (layer.contains("dots")) {
        drawDots(c, layer, b, f);
    } else if (layer.contains("path")) {
        drawRoute(c, layer);
    } else {
        throw std::runtime_error("a layer needs shape, emoji, text, rays, dots or path: " + layer.dump());
    }
}

}  // namespace

void paintCompose(Canvas& c, const json& p, const Frame& f) {
    // "turn" turns the whole picture about its centre: one drawing serves every heading of a device.
    const double turn = p.value("turn", 0.0);
    cairo_save(c.cr());
    cairo_translate(c.cr(), c.width() / 2.0, c.height() / 2.0);
    cairo_rotate(c.cr(), turn * M_PI / 180);
    cairo_translate(c.cr(), -c.width() / 2.0, -c.height() / 2.0);
    for (const auto& layer : p.at("layers")) {
        const Box b = boxOf(c, layer);
        const double alpha = animated(layer, "alpha", 1, f);
        const double scale = animated(layer, "scale", 1, f);
        const double rot = animated(layer, "rot", 0, f);
        const double dx = animated(layer, "dx", 0, f) * c.width();
        const double dy = animated(layer, "dy", 0, f) * c.height();
        const bool flip = layer.value("flip", false);
        cairo_t* cr = c.cr();
        cairo_save(cr);
        cairo_translate(cr, b.cx() + dx, b.cy() + dy);
        cairo_rotate(cr, rot * M_PI / 180);
        cairo_scale(cr, flip ? -scale : scale, scale);
        cairo_translate(cr, -b.cx(), -b.cy());
        auto draw = [&] {
            if (alpha < 1) cairo_push_group(c.cr());
            drawLayer(c, layer, b, f);
            if (alpha < 1) {
                cairo_pop_group_to_source(c.cr());
                cairo_paint_with_alpha(c.cr(), std::max(0.0, alpha));
            }
        };
        if (layer.value("shadow", false)) {
            const double unit = std::min(b.w, b.h);
            c.withShadow(draw, {0.05, 0.12, 0.2, 0.45}, 0, unit * 0.05, unit * 0.08);
        } else {
            draw();
        }
        cairo_restore(cr);
    }
    cairo_restore(c.cr());
}

}  // namespace forge
