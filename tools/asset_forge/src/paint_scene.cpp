// Backgrounds of the seaside world: bands of sky, sea and sand with waves and speckles, sandy islands,
// and seamless tiles (flowing water, sand), with picture layers on top.
#include <cmath>

#include "painter.h"

namespace forge {

namespace {

using nlohmann::json;

// Spreads a change in any input bit over the whole word. Each step can be undone (a shift-xor, or
// a multiply by an odd number), so different inputs never give the same result; 0 stays 0.
uint32_t hashStep(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// Keeps the hash's top 24 bits and divides by 2^24, so the result runs from 0 to just below 1. The
// same seed and i give the same value, which keeps a picture identical from run to run.
double unitNoise(uint32_t seed, int i) {
    return (hashStep(seed * 9781u + static_cast<uint32_t>(i)) >> 8) / double(1u << 24);
}

// Row and wave counts follow the box size: 600 x 380 at density 1 gives 10 rows of 4 waves. Each
// wave is thrown at random inside its own slot of the row, so they look scattered without bunching
// up.
void waves(Canvas& c, const Box& b, const Rgba& colour, uint32_t seed, double density) {
    const int rows = std::max(2, static_cast<int>(b.h / 38 * density));
    for (int r = 0; r < rows; ++r) {
        const double y = b.y + b.h * (r + 0.5) / rows;
        const int count = std::max(1, static_cast<int>(b.w / 150 * density));
        for (int i = 0; i < count; ++i) {
            const double x = b.x + b.w * (i + unitNoise(seed + r, i)) / count;
            const double w = 26 + 30 * unitNoise(seed + r * 7, i);
            c.stroke(
                [&](cairo_t* cr) {
                    cairo_move_to(cr, x - w / 2, y);
                    // Both control points lie 7 up, so the crest rises three quarters of that,
                    // 5.25 pixels.
                    cairo_curve_to(cr, x - w / 4, y - 7, x + w / 4, y - 7, x + w / 2, y);
                },
                colour, 3.5);
        }
    }
}

// One speck per 900 square pixels at density 1, so 300 x 300 gets 100. Even draws give x and odd
// ones y, so the two don't line up in a pattern.
void speckles(Canvas& c, const Box& b, const Rgba& colour, uint32_t seed, double density) {
    const int count = static_cast<int>(b.w * b.h / 900 * density);
    for (int i = 0; i < count; ++i) {
        const double x = b.x + b.w * unitNoise(seed, i * 2);
        const double y = b.y + b.h * unitNoise(seed, i * 2 + 1);
        const double r = 1.2 + 2.2 * unitNoise(seed + 5, i);
        c.fill([&](cairo_t* cr) { Canvas::ellipse(cr, {x - r, y - r, 2 * r, 2 * r}); }, colour);
    }
}

// The limits are fractions of the canvas height: from 0.5 to 0.75 of 800 pixels starts at 400 and
// is 200 high. A texture other than the two below leaves the plain gradient.
void band(Canvas& c, const json& spec, uint32_t seed) {
    const Box b{0, spec.at("from").get<double>() * c.height(), double(c.width()),
                (spec.at("to").get<double>() - spec.at("from").get<double>()) * c.height()};
    const auto& fill = spec.at("fill");
    c.fillVertical([&](cairo_t* cr) { cairo_rectangle(cr, b.x, b.y, b.w, b.h); },
                   Rgba::parse(fill.at(0).get<std::string>()), Rgba::parse(fill.at(1).get<std::string>()), b);
    const std::string texture = spec.value("texture", "");
    if (texture == "water") waves(c, b, {1, 1, 1, 0.28}, seed, spec.value("density", 1.0));
    if (texture == "sand") speckles(c, b, {0.72, 0.55, 0.32, 0.35}, seed, spec.value("density", 1.0));
}

// Painted from the back forwards: shallow water, foam line, sand, specks, grass. The place in the
// list sets the seed (1, 4, 7...), so each island has its own outline, shared by all its layers.
void island(Canvas& c, const json& spec, int index) {
    const Box b{spec.at(0).get<double>() * c.width(), spec.at(1).get<double>() * c.height(),
                spec.at(2).get<double>() * c.width(), spec.at(3).get<double>() * c.height()};
    const int seed = index * 3 + 1;
    auto blob = [seed](const Box& box) {
        // The box is captured by value because callers pass temporaries.
        return [box, seed](cairo_t* cr) {
            cairo_new_sub_path(cr);
            for (int i = 0; i <= 64; ++i) {
                const double a = 2 * M_PI * i / 64;
                // The radius factor stays within 0.79 and 1.01. The whole multiples 5 and 9 bring
                // both waves back to their start after a full turn, so the outline closes without
                // a step.
                const double k = 0.9 + 0.07 * std::sin(a * 5 + seed) + 0.04 * std::sin(a * 9 + seed * 3);
                const double x = box.cx() + std::cos(a) * box.w / 2 * k;
                const double y = box.cy() + std::sin(a) * box.h / 2 * k;
                i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
            }
            cairo_close_path(cr);
        };
    };
    const Box shallow{b.x - b.w * 0.08, b.y - b.h * 0.08, b.w * 1.16, b.h * 1.16};
    c.fill(blob(shallow), {0.55, 0.9, 0.93, 0.6});
    c.stroke(blob({b.x - b.w * 0.03, b.y - b.h * 0.03, b.w * 1.06, b.h * 1.06}), {1, 1, 1, 0.7}, 5);
    c.fillVertical(blob(b), Rgba::parse("#fbe6b0"), Rgba::parse("#e8c27c"), b);
    speckles(c, b, {0.75, 0.56, 0.3, 0.3}, static_cast<uint32_t>(seed), 0.6);
    if (b.w > 220) {
        const Box grass{b.x + b.w * 0.2, b.y + b.h * 0.15, b.w * 0.6, b.h * 0.5};
        c.fillVertical(blob(grass), Rgba::parse("#8fd25a"), Rgba::parse("#4f9e35"), grass);
    }
}

// A tile whose right edge meets its left and whose bottom meets its top: every term is periodic in the tile.
void waterTile(Canvas& c, const json& p) {
    const int w = c.width();
    const int h = c.height();
    cairo_surface_t* target = cairo_get_target(c.cr());
    // Pending drawing must reach the pixels before they are written directly; the mark at the end
    // tells cairo they changed.
    cairo_surface_flush(target);
    uint8_t* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    const Rgba deep = colourOf(p, "deep", "#1c84b2");
    const Rgba light = colourOf(p, "light", "#7fe0f0");
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const double u = 2 * M_PI * x / w;
            const double v = 2 * M_PI * y / h;
            double s = std::sin(u * 2 + std::sin(v * 3) * 1.2) + std::sin(v * 2 + std::sin(u * 3) * 1.4) +
                       0.5 * std::sin((u + v) * 3);
            // The three terms add up to at most 2.5 either way, so this maps them to 0..1. Cubing
            // pulls the middle down (0.5 becomes 0.125), so deep water dominates and light stays
            // in narrow glints.
            s = std::pow(std::clamp((s + 2.5) / 5, 0.0, 1.0), 3);
            const Rgba col = deep.mixed(light, s);
            // Alpha is full, so the colours need no premultiplying, and whatever the pixel held is
            // replaced.
            row[x] = 0xff000000u | (uint32_t(col.r * 255) << 16) | (uint32_t(col.g * 255) << 8) | uint32_t(col.b * 255);
        }
    }
    cairo_surface_mark_dirty(target);
}

}  // namespace

void paintScene(Canvas& c, const json& p, const Frame& f) {
    const std::string kind = p.value("kind", "bands");
    const auto seed = p.value("seed", 3u);
    if (kind == "water_tile") {
        waterTile(c, p);
    } else if (kind == "sand_tile") {
        c.fill([&](cairo_t* cr) { cairo_rectangle(cr, 0, 0, c.width(), c.height()); }, colourOf(p, "color", "#f3d79a"));
        speckles(c, c.bounds(), {0.72, 0.55, 0.32, 0.4}, seed, 1.0);
    } else {
        // Any kind but the two tiles lands here and must have "bands", or at() throws.
        for (const auto& b : p.at("bands")) band(c, b, seed);
    }
    if (p.contains("islands")) {
        int index = 0;
        for (const auto& spec : p["islands"]) island(c, spec, index++);
    }
    // Comes last to lie over the islands, and is the one step that uses the frame.
    if (p.contains("over")) paintCompose(c, p["over"], f);
}

}  // namespace forge
