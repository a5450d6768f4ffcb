/*
 * Holds a library of named motions and hands them out as JSON key lists. Anim collects timed keys
 * by group, item and kind; small helpers such as bob, shake and fall compute the recurring shapes,
 * and merge lays two of them over each other. buildMotion looks a name up and builds its JSON,
 * partMotion moves the body's share of a motion to another part and a later time, and overlay
 * combines finished animations. actorMotions translates a second set of names into library names.
 * Key times are in the same unit as "duration" and are written in ascending order, since nothing
 * here sorts them.
 */
#include "motions.h"

#include <array>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace forge {

namespace {

using nlohmann::json;

// Builds one animation's key lists.
class Anim {
public:
    // The duration is set by hand and not derived from the keys, so it has to cover the last key
    // time.
    explicit Anim(double duration) { _a["duration"] = duration; }

    // Keys are appended: a second call for the same bone continues the list, and its times must
    // follow those already there. translate, scale and colour work the same way.
    Anim& rotate(const char* bone, std::vector<std::pair<double, double>> keys) {
        for (auto [t, angle] : keys) list("bones", bone, "rotate").push_back({{"time", t}, {"angle", angle}});
        return *this;
    }
    Anim& translate(const char* bone, std::vector<std::array<double, 3>> keys) {
        for (auto [t, x, y] : keys) list("bones", bone, "translate").push_back({{"time", t}, {"x", x}, {"y", y}});
        return *this;
    }
    Anim& scale(const char* bone, std::vector<std::array<double, 3>> keys) {
        for (auto [t, x, y] : keys) list("bones", bone, "scale").push_back({{"time", t}, {"x", x}, {"y", y}});
        return *this;
    }
    // Colours are red, green, blue and alpha from 0 to 255. They belong to a slot, while the
    // movements above belong to a bone.
    Anim& colour(const char* slot, std::vector<std::pair<double, std::array<int, 4>>> keys) {
        for (auto& [t, c] : keys) list("slots", slot, "color").push_back({{"time", t}, {"color", c}});
        return *this;
    }
    // Adds one key that puts the attachment into the slot from the given time on. No key takes it
    // out again, so it stays for the rest of the animation.
    Anim& show(const char* slot, const std::string& attachment, double from = 0) {
        list("slots", slot, "attachment").push_back({{"time", from}, {"name", attachment}});
        return *this;
    }
    // Returns a copy, as most chains run on a temporary Anim that is gone at the end of the
    // statement.
    json done() const { return _a; }

private:
    json& list(const char* group, const char* item, const char* kind) {
        // operator[] creates missing levels as null. The list is turned into an array on first
        // use, and later calls find it and append.
        json& l = _a[group][item][kind];
        if (l.is_null()) l = json::array();
        return l;
    }
    json _a;
};

constexpr std::array<int, 4> kWhite{255, 255, 255, 255};
constexpr std::array<int, 4> kRed{255, 120, 120, 255};
// White with alpha 0: a fade between this and kWhite changes the alpha alone and brings in no
// other tint.
constexpr std::array<int, 4> kClear{255, 255, 255, 0};
// A result that went wrong: the picture greyed and cooled, still readable.
constexpr std::array<int, 4> kDim{150, 156, 178, 255};
// Same colour as kDim, so that fading in from here shows no shift of hue.
constexpr std::array<int, 4> kDimClear{150, 156, 178, 0};
// Short names for the body, glow and effect parts. Each serves as bone name and as slot name
// alike.
const char* const B = RigParts::kBody;
const char* const G = RigParts::kGlow;
const char* const F = RigParts::kFx;

// Two hops per duration, leaning the other way at each peak and landing. For "run", bob(0.6, 12,
// 5) stands at height 12 at 0.15 and 0.45 and on the ground at 0, 0.3 and 0.6, while the angle
// goes -5, 5, -5, 5, -5. First and last keys are equal, so a loop closes without a jump.
Anim bob(double d, double height, double tilt) {
    Anim a(d);
    a.translate(B, {{0, 0, 0}, {d / 4, 0, height}, {d / 2, 0, 0}, {3 * d / 4, 0, height}, {d, 0, 0}});
    a.rotate(B, {{0, -tilt}, {d / 4, tilt}, {d / 2, -tilt}, {3 * d / 4, tilt}, {d, -tilt}});
    return a;
}

// Height grows by the full amount while width shrinks by half of it: with 0.04 the middle key is
// 0.98 wide and 1.04 high.
Anim breathe(double d, double amount) {
    Anim a(d);
    a.scale(B, {{0, 1, 1}, {d / 2, 1 - amount / 2, 1 + amount}, {d, 1, 1}});
    return a;
}

Anim shake(double d, double dx, int times) {
    Anim a(d);
    std::vector<std::array<double, 3>> keys{{0, 0, 0}};
    for (int i = 0; i < times; ++i) {
        keys.push_back({d * (i + 0.5) / times, (i % 2 ? -dx : dx), 0});
    }
    keys.push_back({d, 0, 0});
    a.translate(B, keys);
    return a;
}

// Angle and drop are reached at 40% of the duration and then held. The tint is complete at 50%,
// and from there only the alpha runs down to 0.
Anim fall(double d, double angle, double drop, std::array<int, 4> tint) {
    Anim a(d);
    a.rotate(B, {{0, 0}, {d * 0.4, angle}, {d, angle}});
    a.translate(B, {{0, 0, 0}, {d * 0.4, 0, drop}, {d, 0, drop}});
    a.colour(B, {{0, kWhite}, {d * 0.5, tint}, {d, {tint[0], tint[1], tint[2], 0}}});
    // The shadow has a slot of its own and would otherwise remain after the body is gone.
    a.colour("shadow", {{0, kWhite}, {d, kClear}});
    return a;
}

// Overshoots to 1.15 at 60% and is opaque from 40% on. For d = 0.6 that is 0.36 and 0.24, the
// times which "pop_in_dim" and "fade_in" write out as numbers, so a change here has to be carried
// over to them.
Anim popIn(double d) {
    Anim a(d);
    a.scale(B, {{0, 0.2, 0.2}, {d * 0.6, 1.15, 1.15}, {d, 1, 1}});
    a.colour(B, {{0, kClear}, {d * 0.4, kWhite}});
    return a;
}

constexpr std::array<int, 4> kGlowLit{255, 255, 255, 200};

// One full turn of the rays, so a loop of it has no seam; with fadeIn > 0 they light up first.
Anim glowSpin(double d, double fadeIn = 0) {
    Anim a(d);
    // The last key is 359 because 360 would be the same angle as the first.
    a.rotate(G, {{0, 0}, {d / 2, 180}, {d, 359}});
    // fadeIn has to be smaller than d to keep the keys in order. Without it, two equal keys hold
    // the glow lit over the whole length.
    if (fadeIn > 0) {
        a.colour(G, {{0, kClear}, {fadeIn, kGlowLit}, {d, kGlowLit}});
    } else {
        a.colour(G, {{0, kGlowLit}, {d, kGlowLit}});
    }
    return a;
}

// A part that is out of sight in the set-up pose, lit for a loop of length d with a twinkle at its start.
Anim twinkle(double d) {
    // The twinkle times are absolute, so d has to exceed 0.6. "star_lit" passes 2.4, which leaves
    // 1.8 of rest between twinkles.
    Anim a(d);
    a.scale(B, {{0, 1, 1}, {0.3, 1.12, 1.12}, {0.6, 1, 1}, {d, 1, 1}});
    a.colour(B, {{0, kWhite}, {d, kWhite}});
    return a;
}

// Where both animations hold a list of the same kind for the same part, the second one's list
// replaces the first's. The pairs in the library are therefore split so that each side writes
// different lists.
json merge(const Anim& first, const Anim& second) {
    json a = first.done();
    overlay(a, second.done());
    return a;
}

using Builder = std::function<json()>;

// The map is built once, on the first call, and holds functions, so a motion's JSON is made only
// when it is asked for. If a name were entered twice, the first entry would stay and the second be
// dropped silently.
const std::map<std::string, Builder>& library() {
    static const std::map<std::string, Builder> motions = {
        {"still", [] { return Anim(1.0).done(); }},
        {"breathe", [] { return breathe(1.2, 0.04).done(); }},
        {"breathe_sway",
         [] {
             // One side writes scale and the other rotation, both over 1.6, so they merge without
             // loss and end together.
             return merge(breathe(1.6, 0.03), Anim(1.6).rotate(B, {{0, 0}, {0.4, 3}, {1.2, -3}, {1.6, 0}}));
         }},
        {"breathe_bob",
         [] {
             return Anim(1.4).translate(B, {{0, 0, 0}, {0.7, 0, 5}, {1.4, 0, 0}}).done();
         }},
        {"look_around",
         [] {
             // Repeated angles are pauses: the body stays at 6 from 0.4 to 0.9 and at -6 from 1.3
             // to 1.7.
             return Anim(2.0).rotate(B, {{0, 0}, {0.4, 6}, {0.9, 6}, {1.3, -6}, {1.7, -6}, {2.0, 0}}).done();
         }},
        {"run", [] { return bob(0.6, 12, 5).done(); }},
        {"walk", [] { return bob(1.0, 6, 2).done(); }},
        {"flee", [] { return merge(bob(0.5, 14, 7), Anim(0.5).show(F, "fx_sweat")); }},
        {"hurt_small",
         [] {
             // Push and red tint peak together at 0.1, then both run back to rest over the
             // remaining 0.3.
             return Anim(0.4)
                 .translate(B, {{0, 0, 0}, {0.1, 12, 0}, {0.4, 0, 0}})
                 .colour(B, {{0, kWhite}, {0.1, kRed}, {0.4, kWhite}})
                 .show(F, "fx_star")
                 .done();
         }},
        {"hurt_big",
         [] {
             // Squashed to 1.18 by 0.8 at the moment of deepest red, then a smaller rebound the
             // other way before it settles.
             return Anim(0.6)
                 .scale(B, {{0, 1, 1}, {0.15, 1.18, 0.8}, {0.35, 0.94, 1.06}, {0.6, 1, 1}})
                 .colour(B, {{0, kWhite}, {0.15, kRed}, {0.6, kWhite}})
                 .show(F, "fx_star")
                 .done();
         }},
        {"dizzy",
         [] {
             return Anim(1.0).rotate(B, {{0, 0}, {0.25, 8}, {0.75, -8}, {1.0, 0}}).show(F, "fx_dizzy").done();
         }},
        {"charmed",
         [] {
             // Starts and ends at -5 so that it can loop. The two equal colour keys hold the tint
             // from the first moment on, without a fade.
             return Anim(1.0)
                 .rotate(B, {{0, -5}, {0.5, 5}, {1.0, -5}})
                 .colour(B, {{0, {255, 200, 230, 255}}, {1.0, {255, 200, 230, 255}}})
                 .show(F, "fx_heart")
                 .done();
         }},
        {"scared_small", [] { return merge(shake(0.6, 4, 6), Anim(0.6).show(F, "fx_sweat")); }},
        {"scared_big",
         [] {
             // shake writes only the body's translation, which leaves its scale free for the
             // second animation.
             return merge(shake(0.8, 10, 8),
                          Anim(0.8).scale(B, {{0, 1, 1}, {0.2, 0.9, 1.15}, {0.8, 1, 1}}).show(F, "fx_exclaim"));
         }},
        {"jump",
         [] {
             // Flattened at take-off, stretched at 0.1, normal in size by 0.5 and flattened again
             // on landing. The last key is 1.12 by 0.88 and not 1 by 1, so the motion ends in the
             // squash.
             return Anim(0.6)
                 .translate(B, {{0, 0, 0}, {0.3, 0, 90}, {0.6, 0, 0}})
                 .scale(B, {{0, 1.1, 0.9}, {0.1, 0.95, 1.08}, {0.5, 1, 1}, {0.6, 1.12, 0.88}})
                 .done();
         }},
        {"pain",
         [] {
             return merge(shake(0.5, 7, 4), Anim(0.5).colour(B, {{0, kRed}, {0.5, kWhite}}).show(F, "fx_anger"));
         }},
        {"puzzled",
         [] {
             return Anim(1.0).rotate(B, {{0, 0}, {0.3, 10}, {0.8, 10}, {1.0, 0}}).show(F, "fx_question").done();
         }},
        {"pulled",
         [] {
             // The body leans by -10 at both ends, so repeating it does not jump; it does not
             // start upright, however.
             return Anim(0.6)
                 .scale(B, {{0, 1, 1}, {0.3, 0.85, 1.15}, {0.6, 1, 1}})
                 .rotate(B, {{0, -10}, {0.3, -14}, {0.6, -10}})
                 .done();
         }},
        {"die_fall",
         [] {
             // A white tint leaves only the fade: turned by 90 at 0.4, still opaque at 0.5, gone
             // at 1.0.
             return fall(1.0, 90, 0, {255, 255, 255, 255}).done();
         }},
        {"die_spike",
         [] {
             // Keys of its own instead of fall, because the body first rises to 60 and turns
             // through the whole second. The last colour is kRed with alpha 0, which keeps the red
             // while it fades.
             return Anim(1.0)
                 .translate(B, {{0, 0, 0}, {0.3, 0, 60}, {1.0, 0, -10}})
                 .rotate(B, {{0, 0}, {1.0, -200}})
                 .colour(B, {{0, kWhite}, {0.5, kRed}, {1.0, {255, 120, 120, 0}}})
                 .colour("shadow", {{0, kWhite}, {1.0, kClear}})
                 .done();
         }},
        {"die_sink",
         [] {
             // fall writes no scale, so the shrinking to 0.6 can be laid over its tilt, drop and
             // blue tint.
             return merge(fall(1.0, 20, -40, {120, 180, 255, 255}), Anim(1.0).scale(B, {{0, 1, 1}, {1.0, 0.6, 0.6}}));
         }},
        {"die_flat",
         [] {
             // Angle and drop of 0 keep the body in place and leave only the fading of body and
             // shadow from fall. The second animation presses the body flat by 0.2.
             return merge(fall(1.0, 0, 0, {255, 255, 255, 255}),
                          Anim(1.0).scale(B, {{0, 1, 1}, {0.2, 1.3, 0.25}, {1.0, 1.3, 0.2}}));
         }},
        {"cheer",
         [] {
             return Anim(1.0)
                 .translate(B, {{0, 0, 0}, {0.25, 0, 40}, {0.5, 0, 0}, {0.75, 0, 40}, {1.0, 0, 0}})
                 .rotate(B, {{0, 0}, {0.25, 8}, {0.75, -8}, {1.0, 0}})
                 .done();
         }},
        {"cheer_loop", [] { return bob(0.8, 16, 6).done(); }},
        {"cheer_big", [] { return merge(bob(0.8, 24, 8), glowSpin(0.8)); }},
        {"sad",
         [] {
             // Ends at angle -12, height -8 and a blue-grey tint. "sad_loop" begins with exactly
             // these values, so the two have to be changed together.
             return Anim(1.0)
                 .rotate(B, {{0, 0}, {1.0, -12}})
                 .translate(B, {{0, 0, 0}, {1.0, 0, -8}})
                 .colour(B, {{0, kWhite}, {1.0, {180, 190, 220, 255}}})
                 .done();
         }},
        {"sad_loop",
         [] {
             return Anim(1.6)
                 .rotate(B, {{0, -12}, {0.8, -9}, {1.6, -12}})
                 .translate(B, {{0, 0, -8}, {1.6, 0, -8}})
                 .colour(B, {{0, {180, 190, 220, 255}}, {1.6, {180, 190, 220, 255}}})
                 .done();
         }},
        {"bob",
         [] {
             return Anim(1.6).translate(B, {{0, 0, 0}, {0.8, 0, 8}, {1.6, 0, 0}}).done();
         }},
        {"pulse",
         [] {
             return Anim(0.8).scale(B, {{0, 1, 1}, {0.4, 1.1, 1.1}, {0.8, 1, 1}}).done();
         }},
        {"pulse_glow",
         [] {
             // Pulse and rays both take 0.8, so a loop closes for both at the same moment.
             return merge(Anim(0.8).scale(B, {{0, 1, 1}, {0.4, 1.1, 1.1}, {0.8, 1, 1}}), glowSpin(0.8));
         }},
        {"glow",
         [] {
             return merge(Anim(3.0).translate(B, {{0, 0, 0}, {1.5, 0, 6}, {3.0, 0, 0}}), glowSpin(3.0));
         }},
        {"pop_in", [] { return popIn(0.6).done(); }},
        // For a part riding on a body that pops in: the part fades in with it.
        {"fade_in",
         [] {
             // 0.24 is the time at which popIn(0.6) makes its body opaque: 0.4 * 0.6.
             return Anim(0.24).colour(B, {{0, kClear}, {0.24, kWhite}}).done();
         }},
        {"pop_in_glow", [] { return merge(popIn(0.6), glowSpin(3.0, 1.0)); }},
        {"rays", [] { return glowSpin(3.0).done(); }},
        {"pop_in_dim",
         [] {
             // Carries popIn(0.6)'s keys as numbers, because popIn itself ends in white. The final
             // kDim is the colour that "dim" then holds.
             return Anim(0.6)
                 .scale(B, {{0, 0.2, 0.2}, {0.36, 1.15, 1.15}, {0.6, 1, 1}})
                 .colour(B, {{0, kDimClear}, {0.24, kDim}})
                 .done();
         }},
        {"dim",
         [] {
             return Anim(2.0).colour(B, {{0, kDim}, {2.0, kDim}}).done();
         }},
        // A plaque coming loose on one side and hanging there, greyed.
        {"sag",
         [] {
             // Two keys at angle 0 keep the plaque straight until 0.6. It then drops to -11,
             // swings back to -5 and comes to rest at -7, where "sag_loop" takes over with the
             // same angle and colour.
             return Anim(1.4)
                 .rotate(B, {{0, 0}, {0.6, 0}, {0.9, -11}, {1.15, -5}, {1.4, -7}})
                 .colour(B, {{0, kDimClear}, {0.24, kDim}})
                 .done();
         }},
        {"sag_loop",
         [] {
             return Anim(2.0).rotate(B, {{0, -7}, {1.0, -5}, {2.0, -7}}).colour(B, {{0, kDim}, {2.0, kDim}}).done();
         }},
        // A star landing in its socket: it grows past its size with a twist and settles.
        {"star_pop",
         [] {
             return Anim(0.5)
                 .scale(B, {{0, 0.1, 0.1}, {0.25, 1.35, 1.35}, {0.38, 0.9, 0.9}, {0.5, 1, 1}})
                 .rotate(B, {{0, -40}, {0.25, 8}, {0.5, 0}})
                 .colour(B, {{0, kClear}, {0.15, kWhite}})
                 .done();
         }},
        {"star_lit", [] { return twinkle(2.4).done(); }},
        {"float_lit",
         [] {
             // The two white keys change nothing between them; they keep the part lit during the
             // loop, as twinkle does.
             return Anim(2.0)
                 .translate(B, {{0, 0, 0}, {1.0, 0, 10}, {2.0, 0, 0}})
                 .colour(B, {{0, kWhite}, {2.0, kWhite}})
                 .done();
         }},
        {"pop_out",
         [] {
             return Anim(0.5)
                 .scale(B, {{0, 1, 1}, {0.2, 1.2, 1.2}, {0.5, 0.1, 0.1}})
                 .colour(B, {{0, kWhite}, {0.5, kClear}})
                 .done();
         }},
        {"open",
         [] {
             // Two stages joined at 0.4: the body rattles until then, and only afterwards do the
             // growth and the glow set in. It ends enlarged to 1.1 with the glow at alpha 160, not
             // at rest.
             return merge(Anim(0.8)
                              .rotate(B, {{0, 0}, {0.1, 8}, {0.2, -8}, {0.3, 8}, {0.4, 0}})
                              .scale(B, {{0.4, 1, 1}, {0.6, 1.3, 1.3}, {0.8, 1.1, 1.1}}),
                          Anim(0.8)
                              .colour(G, {{0, kClear}, {0.4, kClear}, {0.6, kWhite}, {0.8, {255, 255, 255, 160}}})
                              .rotate(G, {{0, 0}, {0.8, 90}}));
         }},
        {"unlock",
         [] {
             // The shake lasts 0.5 and the second animation 1.0; merge keeps the longer duration.
             // The scale list starts at 0.5, just as the shake returns to its place.
             return merge(shake(0.5, 6, 6), Anim(1.0)
                                                .scale(B, {{0.5, 1, 1}, {0.75, 1.35, 1.35}, {1.0, 1, 1}})
                                                .colour(G, {{0, kClear}, {0.5, kClear}, {0.75, kWhite}, {1.0, kClear}})
                                                .rotate(G, {{0, 0}, {1.0, 120}}));
         }},
        {"sway",
         [] {
             return Anim(2.0).rotate(B, {{0, 0}, {0.5, 4}, {1.5, -4}, {2.0, 0}}).done();
         }},
        {"wiggle",
         [] {
             // Width and height change in opposite directions, so the body seems to be kneaded and
             // not resized.
             return Anim(2.0)
                 .scale(B, {{0, 1, 1}, {0.5, 1.06, 0.95}, {1.0, 1, 1}, {1.5, 0.95, 1.06}, {2.0, 1, 1}})
                 .rotate(B, {{0, 0}, {0.5, 5}, {1.5, -5}, {2.0, 0}})
                 .done();
         }},
        {"tick",
         [] {
             // A swing every 0.25, shifted by half a swing so that the start and end at angle 0
             // lie midway between two extremes.
             return Anim(1.0)
                 .rotate(B, {{0, 0}, {0.125, 10}, {0.375, -10}, {0.625, 10}, {0.875, -10}, {1.0, 0}})
                 .done();
         }},
        {"intro",
         [] {
             // Drops in from 320 above, bounces once to 30 and lies still from 1.0 on.
             return Anim(1.2)
                 .translate(B, {{0, 0, 320}, {0.6, 0, 0}, {0.8, 0, 30}, {1.0, 0, 0}, {1.2, 0, 0}})
                 .colour(B, {{0, kClear}, {0.3, kWhite}})
                 .done();
         }},
        {"intro_glow",
         [] {
             // The glow stays dark until 0.7, when the body is at its largest, and is fully lit at
             // 1.0 while the body settles.
             return merge(Anim(1.2)
                              .scale(B, {{0, 0.3, 0.3}, {0.7, 1.12, 1.12}, {1.0, 0.96, 0.96}, {1.2, 1, 1}})
                              .colour(B, {{0, kClear}, {0.4, kWhite}}),
                          Anim(1.2).colour(G, {{0, kClear}, {0.7, kClear}, {1.0, kWhite}}));
         }},
        {"draw",
         [] {
             // Ten swings in the first second, then the reveal: growth and glow both start at 1.0
             // and peak at 1.3. The body stays at 1.2 at the end.
             return merge(shake(1.0, 8, 10),
                          Anim(2.0)
                              .scale(B, {{1.0, 1, 1}, {1.3, 1.4, 1.4}, {2.0, 1.2, 1.2}})
                              .colour(G, {{0, kClear}, {1.0, kClear}, {1.3, kWhite}, {2.0, {255, 255, 255, 180}}})
                              .rotate(G, {{0, 0}, {2.0, 180}}));
         }},
        {"change",
         [] {
             return Anim(1.2)
                 .scale(B, {{0, 0.2, 0.2}, {0.5, 1.3, 1.3}, {1.2, 0.1, 0.1}})
                 .rotate(B, {{0, 0}, {1.2, 359}})
                 .colour(B, {{0, kClear}, {0.3, kWhite}, {0.9, kWhite}, {1.2, kClear}})
                 .done();
         }},
        {"film",
         [] {
             // Body and glow share the fade-out from 3.4 to 4.0, so they vanish together; shifting
             // one side means shifting the other.
             return merge(Anim(4.0)
                              .scale(B, {{0, 0.3, 0.3}, {1.0, 1.1, 1.1}, {1.4, 1, 1}, {3.2, 1, 1}, {4.0, 1.05, 1.05}})
                              .colour(B, {{0, kClear}, {0.8, kWhite}, {3.4, kWhite}, {4.0, kClear}}),
                          Anim(4.0)
                              .colour(G, {{0, kClear}, {1.0, kClear}, {1.4, kWhite}, {3.4, kWhite}, {4.0, kClear}})
                              .rotate(G, {{0, 0}, {4.0, 240}}));
         }},
    };
    return motions;
}

}  // namespace

// Builds fresh JSON on each call, so a caller may alter the result without touching the library.
// An unknown name throws.
json buildMotion(const std::string& motion) {
    auto it = library().find(motion);
    if (it == library().end()) throw std::runtime_error("unknown motion '" + motion + "'");
    return it->second();
}

json partMotion(const std::string& motion, const std::string& part, double at) {
    const json whole = buildMotion(motion);
    json moved = {{"duration", at + whole.at("duration").get<double>()}};
    for (const char* group : {"bones", "slots"}) {
        // whole is const, and operator[] on a const json needs an existing key. Motions such as
        // "still" have neither group, and "rays" moves only the glow.
        if (!whole.contains(group) || !whole[group].contains(B)) continue;
        json lists = whole[group][B];
        for (auto& [kind, keys] : lists.items()) {
            for (auto& key : keys) key["time"] = key["time"].get<double>() + at;
        }
        moved[group][part] = std::move(lists);
    }
    return moved;
}

// Replaces whole lists and never mixes keys: if extra rotates a bone that anim already rotates,
// the old rotation is gone, while its other kinds remain. Both sides must carry a "duration".
void overlay(json& anim, const json& extra) {
    for (const char* group : {"bones", "slots"}) {
        if (!extra.contains(group)) continue;
        for (const auto& [item, lists] : extra[group].items()) {
            for (const auto& [kind, keys] : lists.items()) anim[group][item][kind] = keys;
        }
    }
    // The longer duration wins. Shorter lists are not stretched, so their part gets no further
    // keys after their last one.
    anim["duration"] = std::max(anim["duration"].get<double>(), extra["duration"].get<double>());
}

// Each name on the right has to exist in library(). Nothing checks this at compile time; a
// misspelt one shows up when buildMotion throws.
const std::map<std::string, std::string>& actorMotions() {
    static const std::map<std::string, std::string> table = {
        {"breath", "breathe"},
        {"breath_1", "breathe_sway"},
        {"breath_2", "breathe_bob"},
        {"breath_3", "look_around"},
        {"run", "run"},
        {"walk", "walk"},
        {"hurt_1", "hurt_small"},
        {"hurt_2", "hurt_big"},
        {"nanshou", "dizzy"},
        {"meihuo", "charmed"},
        {"tao", "flee"},
        {"jingkong_xiao", "scared_small"},
        {"jingkong_da", "scared_big"},
        {"tiao", "jump"},
        {"tong", "pain"},
        {"yiwen", "puzzled"},
        {"la", "pulled"},
        {"dead_pt", "die_fall"},
        {"dead_dc", "die_spike"},
        {"dead_ss", "die_sink"},
        {"dead_td", "die_flat"},
        {"win", "cheer"},
        {"win_loop", "cheer_loop"},
        {"win_loop2", "cheer_big"},
        {"lose", "sad"},
        {"lose_loop", "sad_loop"},
    };
    return table;
}

}  // namespace forge
