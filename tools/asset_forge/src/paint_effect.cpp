// Frame-sequence effects (explosions, rings, sparkles, splashes, flames, smoke, swirls, bubbles, spikes, frost),
// drawn procedurally from the frame's place in its sequence so that every frame follows from the one before.
#include <cmath>
#include <vector>

#include "painter.h"

namespace forge {

namespace {

using nlohmann::json;

// A small linear congruential generator; the unsigned state wraps at 32 bits by definition, so the
// same seed gives the same numbers on every run.
struct Rng {
    uint32_t state;
    double next() {
        state = state * 1664525u + 1013904223u;
        // Drops the low 8 bits, which repeat soonest in a generator of this kind, and scales the
        // other 24 to 0 up to but not including 1.
        return (state >> 8) / double(1u << 24);
    }
};

// What one frame's painter works from. It is built anew for each frame with the same seed, so the
// n-th draw is the same in every frame and a particle keeps its place while t or loop moves it.
// Painters must therefore take the same number of draws per particle whatever the time. They take
// it by non-const reference because drawing advances rng.
struct Look {
    Box b;
    Rgba core;
    Rgba edge;
    double t;     // 0..1 through a one-shot sequence
    double loop;  // 0..1 around a looping sequence, without a seam
    bool looping;
    Rng rng;
};

// Fades to the same colour at alpha 0, so the rim thins out without changing hue.
void glowDot(Canvas& c, double x, double y, double r, const Rgba& colour) {
    const Box d{x - r, y - r, 2 * r, 2 * r};
    c.fillRadial([&](cairo_t* cr) { Canvas::ellipse(cr, d); }, colour, colour.withAlpha(0), d);
}

// Reads only t, so it plays as a one-shot even when looping is set.
void burst(Canvas& c, Look& k) {
    // The square root makes the growth fast at first: the scale is 0.25 at t = 0, already 0.625 at
    // t = 0.25 and 1 at the end.
    const double grow = 0.25 + 0.75 * std::sqrt(k.t);
    const double fade = k.t < 0.5 ? 1 : 1 - (k.t - 0.5) * 2;
    const double r = std::min(k.b.w, k.b.h) / 2 * grow;
    glowDot(c, k.b.cx(), k.b.cy(), r, k.core.withAlpha(fade));
    const Box inner{k.b.cx() - r * 0.6, k.b.cy() - r * 0.6, r * 1.2, r * 1.2};
    c.fillRadial([&](cairo_t* cr) { Canvas::star(cr, inner, 9, 0.6); }, Rgba{1, 1, 0.85, fade},
                 k.edge.withAlpha(fade * 0.8), inner);
    for (int i = 0; i < 10; ++i) {
        // Each spark has a tenth of the circle and strays over at most half of it, so sparks never
        // swap order or bunch up.
        const double a = 2 * M_PI * (i + k.rng.next() * 0.5) / 10;
        const double d = r * (0.7 + 0.6 * k.t) * (0.8 + 0.4 * k.rng.next());
        glowDot(c, k.b.cx() + std::cos(a) * d, k.b.cy() + std::sin(a) * d, r * 0.16 * (1 - k.t * 0.7),
                k.edge.withAlpha(fade));
    }
}

// Rings share one cycle, each starting 1/count later; a ring widens from 0.15 to the full half
// side while its alpha falls from 1 to 0.
void rings(Canvas& c, Look& k, int count) {
    for (int i = 0; i < count; ++i) {
        double phase = (k.looping ? k.loop : k.t) + double(i) / count;
        phase -= std::floor(phase);
        // In a one-shot, a later ring waits for its turn. With count 2, ring 1 would otherwise
        // show at t = 0.2 with phase 0.7, half grown before it was born; it starts at t = 0.5 with
        // phase 0.
        if (!k.looping && i > 0 && k.t < double(i) / count) continue;
        const double r = std::min(k.b.w, k.b.h) / 2 * (0.15 + 0.85 * phase);
        const double alpha = 1 - phase;
        const double width = std::max(2.0, r * 0.16);
        auto path = [&](cairo_t* cr) { cairo_arc(cr, k.b.cx(), k.b.cy(), r, 0, 2 * M_PI); };
        // The wider edge stroke goes first, so the core stroke covers its middle and leaves a halo
        // of 0.4 width on each side.
        c.stroke(path, k.edge.withAlpha(alpha * 0.6), width * 1.8);
        c.stroke(path, k.core.withAlpha(alpha), width);
    }
}

void sparkle(Canvas& c, Look& k) {
    for (int i = 0; i < 7; ++i) {
        const double x = k.b.x + k.b.w * (0.15 + 0.7 * k.rng.next());
        const double y = k.b.y + k.b.h * (0.15 + 0.7 * k.rng.next());
        // A random start in the cycle, so the stars do not all flash together.
        const double phase = k.rng.next();
        const double life = std::sin(M_PI * std::fmod((k.looping ? k.loop : k.t) * 1.5 + phase, 1.0));
        const double s = std::min(k.b.w, k.b.h) * 0.22 * life;
        // The skip comes after all three draws, so a star too small to see does not shift the
        // places of those after it.
        if (s < 1) continue;
        const Box d{x - s / 2, y - s / 2, s, s};
        c.fillRadial([&](cairo_t* cr) { Canvas::star(cr, d, 4, 0.25); }, Rgba{1, 1, 1, 1}, k.core, d);
    }
    if (!k.looping) glowDot(c, k.b.cx(), k.b.cy(), k.b.w * 0.35 * (1 - k.t), k.edge.withAlpha(0.5 * (1 - k.t)));
}

void splash(Canvas& c, Look& k) {
    const double fade = 1 - k.t * k.t;
    const double baseY = k.b.y + k.b.h * 0.85;
    // The left edge moves out by 0.2 while the width grows by 0.4, so the pool stays centred as it
    // spreads.
    const Box pool{k.b.x + k.b.w * (0.3 - 0.2 * k.t), baseY - k.b.h * 0.06, k.b.w * (0.4 + 0.4 * k.t), k.b.h * 0.12};
    c.stroke([&](cairo_t* cr) { Canvas::ellipse(cr, pool); }, k.edge.withAlpha(fade), 4);
    for (int i = 0; i < 9; ++i) {
        const double vx = (k.rng.next() - 0.5) * 1.2;
        const double vy = 0.7 + 0.5 * k.rng.next();
        const double time = k.t * 1.6;
        const double x = k.b.cx() + vx * time * k.b.w * 0.45;
        // Height follows a throw under gravity, vy * time - 0.9 * time^2. A drop with vy = 0.9 is
        // back at the water when time is 1, at t = 0.625, and the next line then hides it.
        const double y = baseY - (vy * time - 0.9 * time * time) * k.b.h * 0.8;
        if (y > baseY) continue;
        glowDot(c, x, y, k.b.w * 0.05, k.core.withAlpha(fade));
    }
    // The jet is tallest at t = 0.25 and has sunk back by t = 0.5; min holds it there, as the sine
    // would otherwise turn negative.
    const double column = std::sin(M_PI * std::min(1.0, k.t * 2));
    const Box jet{k.b.cx() - k.b.w * 0.08, baseY - k.b.h * 0.6 * column, k.b.w * 0.16, k.b.h * 0.6 * column};
    c.fillVertical([&](cairo_t* cr) { Canvas::roundedRect(cr, jet, jet.w / 2); }, Rgba{1, 1, 1, fade},
                   k.core.withAlpha(fade * 0.6), jet);
}

void flame(Canvas& c, Look& k) {
    const double phase = k.looping ? k.loop : k.t;
    const double fade = k.looping ? 1 : 1 - std::pow(k.t, 3);
    for (int i = 0; i < 5; ++i) {
        const double offset = (i - 2) * 0.13;
        // Two whole flickers per cycle, so the last frame of a loop leads back into the first; i *
        // 0.37 keeps the tongues out of step. The factor stays between 0.5 and 1.
        const double flicker = 0.75 + 0.25 * std::sin(2 * M_PI * (phase * 2 + i * 0.37));
        const double h = k.b.h * (i == 2 ? 0.9 : 0.6) * flicker;
        const double w = k.b.w * (i == 2 ? 0.5 : 0.32);
        const double x = k.b.cx() + offset * k.b.w;
        const double base = k.b.y + k.b.h * 0.95;
        auto tongue = [&](cairo_t* cr) {
            cairo_move_to(cr, x - w / 2, base);
            cairo_curve_to(cr, x - w / 2, base - h * 0.5, x - w * 0.1, base - h * 0.7, x, base - h);
            cairo_curve_to(cr, x + w * 0.1, base - h * 0.7, x + w / 2, base - h * 0.5, x + w / 2, base);
            cairo_close_path(cr);
        };
        c.fillVertical(tongue, k.edge.withAlpha(0.85 * fade), k.core.withAlpha(fade), {x - w / 2, base - h, w, h});
    }
    glowDot(c, k.b.cx(), k.b.y + k.b.h * 0.8, k.b.w * 0.22, Rgba{1, 1, 0.8, 0.9 * fade});
}

// When looping, each puff is a sixth of a cycle behind the next and is reborn at p = 0. In a
// one-shot p is left to run past 1, because wrapping would make a puff shrink suddenly while still
// visible.
void smoke(Canvas& c, Look& k) {
    const double phase = k.looping ? k.loop : k.t;
    for (int i = 0; i < 6; ++i) {
        double p = phase + i / 6.0;
        if (k.looping) p -= std::floor(p);
        const double a = 2 * M_PI * k.rng.next();
        const double spread = (k.looping ? p : k.t) * 0.35;
        const double x = k.b.cx() + std::cos(a) * spread * k.b.w;
        const double y = k.b.cy() + std::sin(a) * spread * k.b.h * 0.6 - p * k.b.h * 0.15;
        const double r = k.b.w * (0.12 + 0.18 * p);
        // The sine is 0 at both ends of a puff's life, which hides its jump back to the centre.
        const double alpha = k.looping ? std::sin(M_PI * p) : 1 - k.t;
        glowDot(c, x, y, r, k.core.withAlpha(0.8 * alpha));
    }
}

void swirl(Canvas& c, Look& k) {
    // One full turn per sequence, so a looping swirl ends where it began.
    const double spin = 2 * M_PI * (k.looping ? k.loop : k.t);
    const double r = std::min(k.b.w, k.b.h) / 2;
    const double fade = k.looping ? 1 : 1 - k.t * k.t;
    glowDot(c, k.b.cx(), k.b.cy(), r, k.edge.withAlpha(0.5 * fade));
    for (int arm = 0; arm < 4; ++arm) {
        auto path = [&](cairo_t* cr) {
            for (int s = 0; s <= 40; ++s) {
                const double u = s / 40.0;
                // Each arm winds 3.2 radians, a little over half a turn, from 0.1 to 0.95 of the
                // radius.
                const double a = spin + arm * M_PI / 2 + u * 3.2;
                const double d = r * (0.1 + 0.85 * u);
                const double x = k.b.cx() + std::cos(a) * d;
                const double y = k.b.cy() + std::sin(a) * d * 0.9;
                if (s == 0) {
                    cairo_move_to(cr, x, y);
                } else {
                    cairo_line_to(cr, x, y);
                }
            }
        };
        c.stroke(path, k.core.withAlpha(fade), std::max(2.0, r * 0.1));
    }
    glowDot(c, k.b.cx(), k.b.cy(), r * 0.3, Rgba{1, 1, 1, 0.9 * fade});
}

void bubbles(Canvas& c, Look& k) {
    const double phase = k.looping ? k.loop : k.t;
    for (int i = 0; i < 9; ++i) {
        const double x0 = k.b.x + k.b.w * (0.2 + 0.6 * k.rng.next());
        const double speed = 0.6 + 0.6 * k.rng.next();
        // The draw is taken in both modes. A one-shot scales it to 0.3, so all bubbles start near
        // the bottom instead of spread over the height.
        double p = phase * speed + k.rng.next() * (k.looping ? 1 : 0.3);
        if (k.looping) p -= std::floor(p);
        const double y = k.b.y + k.b.h * (0.9 - 0.8 * p);
        const double r = k.b.w * (0.04 + 0.06 * k.rng.next()) * (k.looping ? 1 : 1 + k.t);
        // A looping bubble is invisible at p = 0 and p = 1, so its return from top to bottom does
        // not show.
        const double alpha = k.looping ? std::sin(M_PI * p) : 1 - k.t;
        const double x = x0 + std::sin(p * 8 + i) * k.b.w * 0.04;
        const Box d{x - r, y - r, 2 * r, 2 * r};
        c.fillRadial([&](cairo_t* cr) { Canvas::ellipse(cr, d); }, k.core.withAlpha(0.15 * alpha),
                     k.core.withAlpha(0.6 * alpha), d);
        c.stroke([&](cairo_t* cr) { Canvas::ellipse(cr, d); }, Rgba{1, 1, 1, 0.9 * alpha}, std::max(1.5, r * 0.15));
        glowDot(c, x - r * 0.35, y - r * 0.35, r * 0.25, Rgba{1, 1, 1, alpha});
    }
}

void spikes(Canvas& c, Look& k) {
    // Never quite flat, so the first frame of a strike still reads as spikes.
    const double rise =
        std::max(0.15, k.looping ? 0.5 - 0.5 * std::cos(2 * M_PI * k.loop) : std::sin(M_PI * std::min(1.0, k.t * 1.3)));
    const int count = 5;
    for (int i = 0; i < count; ++i) {
        // Multiplying by 0.76 first keeps this in floating point; i / (count - 1) alone would be
        // integer division and give 0 for all but the last spike. Count must be at least 2.
        const double x = k.b.x + k.b.w * (0.12 + 0.76 * i / (count - 1));
        const double h = k.b.h * (0.45 + 0.35 * ((i % 2) ? 0.6 : 1.0)) * rise;
        const double w = k.b.w * 0.14;
        const double base = k.b.y + k.b.h * 0.92;
        auto path = [&](cairo_t* cr) {
            cairo_move_to(cr, x - w / 2, base);
            cairo_line_to(cr, x, base - h);
            cairo_line_to(cr, x + w / 2, base);
            cairo_close_path(cr);
        };
        c.fillVertical(path, Rgba{1, 1, 1, 1}, k.core, {x - w / 2, base - h, w, std::max(1.0, h)});
        c.stroke(path, k.edge, 2);
    }
}

void frost(Canvas& c, Look& k) {
    const double phase = k.looping ? k.loop : k.t;
    const double r = std::min(k.b.w, k.b.h) / 2;
    glowDot(c, k.b.cx(), k.b.cy(), r, k.edge.withAlpha(0.55));
    for (int arm = 0; arm < 6; ++arm) {
        // The star turns by 60 degrees per cycle, the angle between two arms, so each arm ends
        // where its neighbour began and the loop closes.
        const double a = arm * M_PI / 3 + phase * M_PI / 3;
        const double len = r * (0.6 + 0.15 * std::sin(2 * M_PI * phase));
        auto path = [&](cairo_t* cr) {
            cairo_move_to(cr, k.b.cx(), k.b.cy());
            cairo_line_to(cr, k.b.cx() + std::cos(a) * len, k.b.cy() + std::sin(a) * len);
            for (int side = -1; side <= 1; side += 2) {
                const double bx = k.b.cx() + std::cos(a) * len * 0.6;
                const double by = k.b.cy() + std::sin(a) * len * 0.6;
                // Starts a separate line for each barb, 60 percent of the way along the arm and
                // leaning 0.7 radians to either side.
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx + std::cos(a + side * 0.7) * len * 0.3, by + std::sin(a + side * 0.7) * len * 0.3);
            }
        };
        c.stroke(path, k.core, std::max(2.0, r * 0.08));
    }
}

void streaks(Canvas& c, Look& k) {
    const double phase = k.looping ? k.loop : k.t;
    for (int i = 0; i < 8; ++i) {
        const double x = k.b.x + k.b.w * (0.1 + 0.8 * k.rng.next());
        double p = phase + k.rng.next();
        // Wraps in one-shots too, so streaks keep rising throughout; alpha is 0 where p wraps,
        // which hides the jump from top to bottom.
        p -= std::floor(p);
        const double y = k.b.y + k.b.h * (1 - p);
        const double len = k.b.h * 0.25;
        const double alpha = std::sin(M_PI * p);
        c.fillVertical(
            [&](cairo_t* cr) {
                Canvas::roundedRect(cr, {x - 3, y, 6, len}, 3);
            },
            Rgba{1, 1, 1, alpha}, k.core.withAlpha(0), {x, y, 6, len});
    }
    glowDot(c, k.b.cx(), k.b.y + k.b.h * 0.8, k.b.w * 0.45, k.edge.withAlpha(0.35));
}

void rise(Canvas& c, Look& k) {
    const double phase = k.looping ? k.loop : k.t;
    glowDot(c, k.b.cx(), k.b.y + k.b.h * 0.8, k.b.w * 0.5, k.edge.withAlpha(0.5 * (1 - (k.looping ? 0 : k.t))));
    for (int i = 0; i < 6; ++i) {
        const double x = k.b.x + k.b.w * (0.15 + 0.7 * k.rng.next());
        double p = phase + k.rng.next() * 0.6;
        if (k.looping) p -= std::floor(p);
        const double y = k.b.y + k.b.h * (0.9 - 0.75 * p);
        const double s = k.b.w * 0.12;
        // In a one-shot p can reach 1.6. Without the clamp, p = 1.3 would give a negative alpha;
        // with it the plus has simply faded out.
        const double alpha = std::sin(M_PI * std::clamp(p, 0.0, 1.0));
        const Box plus{x - s / 2, y - s / 2, s, s};
        // Both bars go into one path and one fill, so their crossing is not painted twice when
        // alpha is below 1.
        auto cross = [&](cairo_t* cr) {
            Canvas::roundedRect(cr, {plus.x, plus.cy() - s / 6, s, s / 3}, s / 8);
            Canvas::roundedRect(cr, {plus.cx() - s / 6, plus.y, s / 3, s}, s / 8);
        };
        c.fill(cross, k.core.withAlpha(alpha));
    }
}

}  // namespace

// Builds the frame's Look, then paints in three steps: the optional "under" layers, the effect,
// the optional "over" layers. Both stacks are compose recipes animated by the same frame, and
// paintCompose restores the cairo state, so a "turn" in "under" does not turn the effect.
void paintEffect(Canvas& c, const json& p, const Frame& f) {
    // The values are matched to Look's fields by position, so a field added or moved there must be
    // added or moved here.
    Look k{boxOf(c, p), colourOf(p, "color", "#ffd040"), colourOf(p, "edge", "#ff6020"), f.t(),
           f.loopT(),   p.value("loop", false),          Rng{p.value("seed", 11u)}};
    // "effect" is required: at throws when it is absent, before anything is painted.
    const std::string kind = p.at("effect").get<std::string>();
    if (p.contains("under")) paintCompose(c, p["under"], f);
    if (kind == "burst") {
        burst(c, k);
    } else if (kind == "ring") {
        rings(c, k, p.value("count", 2));
    } else if (kind == "sparkle") {
        sparkle(c, k);
    } else if (kind == "splash") {
        splash(c, k);
    } else if (kind == "flame") {
        flame(c, k);
    } else if (kind == "smoke") {
        smoke(c, k);
    } else if (kind == "swirl") {
        swirl(c, k);
    } else if (kind == "bubbles") {
        bubbles(c, k);
    } else if (kind == "spikes") {
        spikes(c, k);
    } else if (kind == "frost") {
        frost(c, k);
    } else if (kind == "streaks") {
        streaks(c, k);
    } else if (kind == "rise") {
        rise(c, k);
    } else {
        throw std::runtime_error("unknown effect '" + kind + "'");
    }
    if (p.contains("over")) paintCompose(c, p["over"], f);
}

}  // namespace forge
