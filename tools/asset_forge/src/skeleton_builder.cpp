#include "skeleton_builder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "image_writer.h"
#include "motions.h"
#include "painter.h"
#include "sheet_packer.h"

namespace forge {

namespace {

using nlohmann::json;

struct Part {
    std::string name;
    Surface picture;
};

constexpr int kGlowPicture = 256;
constexpr int kFxPicture = 56;

// The little signs an actor shows over its head, by attachment name.
const std::vector<std::pair<std::string, std::string>>& fxSigns() {
    static const std::vector<std::pair<std::string, std::string>> signs = {
        {"fx_heart", "1f496"}, {"fx_sweat", "1f4a6"}, {"fx_question", "2753"}, {"fx_dizzy", "1f4ab"},
        {"fx_star", "1f4a5"},  {"fx_anger", "1f4a2"}, {"fx_exclaim", "2757"},
    };
    return signs;
}

Surface paintPart(const json& recipe, int w, int h, const EmojiLibrary& emoji) {
    Canvas c(w, h, emoji);
    paintCompose(c, recipe, Frame{});
    return c.release();
}

// Rays round a bright centre, unless the skeleton gives a recipe of its own (an effect drawn over a button whose
// words must read through it keeps its centre clear).
Surface glowPicture(const json& spec, const EmojiLibrary& emoji) {
    Canvas c(kGlowPicture, kGlowPicture, emoji);
    static const json rays = {
        {"layers",
         {{{"rays", true}, {"count", 14}, {"color", "#fff6b0b0"}},
          {{"shape", "circle"}, {"box", {0.2, 0.2, 0.6, 0.6}}, {"radial", {"#fffbe0e0", "#fff3b000"}}}}}};
    paintCompose(c, spec.contains("glow") ? spec["glow"] : rays, Frame{});
    return c.release();
}

Surface shadowPicture(int w, const EmojiLibrary& emoji) {
    const int h = std::max(8, w / 4);
    Canvas c(w, h, emoji);
    c.fillRadial([&](cairo_t* cr) { Canvas::ellipse(cr, c.bounds()); }, {0.05, 0.15, 0.25, 0.45}, {0.05, 0.15, 0.25, 0},
                 c.bounds());
    return c.release();
}

json attachment(double x, double y, double w, double h) {
    return {{"x", x}, {"y", y}, {"width", w}, {"height", h}};
}

int sideOf(const json& picture, int side) {
    return picture.at("size").at(side).get<int>();
}

// An animation of the entry: a motion's name for the body, or {"motion": for the body (none: it keeps still),
// "parts": [{"part", "motion", "at": seconds}]} with the motions the parts play.
json animationOf(const json& entry) {
    if (entry.is_string()) return buildMotion(entry.get<std::string>());
    json anim = buildMotion(entry.value("motion", "still"));
    for (const auto& part : entry.value("parts", json::array())) {
        overlay(anim, partMotion(part.at("motion").get<std::string>(), part.at("part").get<std::string>(),
                                 part.value("at", 0.0)));
    }
    return anim;
}

// The page at the largest scale the game ever draws the skeleton at (`drawnAt`, found by scripts/drawn-sizes.sh):
// below 1 its pixels are fewer, while the atlas keeps the coordinates the page was packed in, which the game maps
// onto whatever the page's pixels are, so every attachment keeps its size on screen.
Surface pageAsDrawn(Surface packed, const json& spec) {
    const double drawnAt = spec.value("drawnAt", 1.0);
    if (!(drawnAt > 0.0 && drawnAt <= 1.0)) throw std::runtime_error("drawnAt must lie above 0 and at most 1");
    if (drawnAt == 1.0) return packed;
    const int w = cairo_image_surface_get_width(packed.get());
    const int h = cairo_image_surface_get_height(packed.get());
    const int shownW = std::max(1, static_cast<int>(std::ceil(w * drawnAt)));
    const int shownH = std::max(1, static_cast<int>(std::ceil(h * drawnAt)));
    Surface shown = makeSurface(shownW, shownH);
    cairo_t* cr = cairo_create(shown.get());
    cairo_scale(cr, static_cast<double>(shownW) / w, static_cast<double>(shownH) / h);
    cairo_set_source_surface(cr, packed.get(), 0, 0);
    // Averages every source pixel into the fewer ones, as a smaller drawing would have shown them.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return shown;
}

}  // namespace

void writeSkeleton(const json& spec, const EmojiLibrary& emoji, const std::filesystem::path& dir) {
    const std::string name = spec.at("name").get<std::string>();
    const std::string rig = spec.value("rig", "actor");
    const bool actor = rig == "actor";
    const int w = spec.at("size").at(0).get<int>();
    const int h = spec.at("size").at(1).get<int>();
    const double bodyY = actor ? h / 2.0 : 0;

    std::vector<Part> parts;
    parts.push_back({"body", paintPart(spec.at("body"), w, h, emoji)});
    parts.push_back({"glow", glowPicture(spec, emoji)});
    if (actor) {
        parts.push_back({"shadow", shadowPicture(static_cast<int>(w * 0.8), emoji)});
        for (const auto& [sign, code] : fxSigns()) {
            // Inset, so the sign's shadow has room inside its picture.
            const json recipe = {{"layers", {{{"emoji", code}, {"box", {0.06, 0.06, 0.88, 0.88}}, {"shadow", true}}}}};
            parts.push_back({sign, paintPart(recipe, kFxPicture, kFxPicture, emoji)});
        }
    }
    const json* hat = spec.contains("hat") ? &spec["hat"] : nullptr;
    if (hat) parts.push_back({"hat", paintPart(*hat, sideOf(*hat, 0), sideOf(*hat, 1), emoji)});
    // Pictures of their own over the body (an emblem's stars), each on a bone of its name.
    const json ownParts = spec.value("parts", json::array());
    for (const auto& part : ownParts) {
        parts.push_back({part.at("name").get<std::string>(), paintPart(part, sideOf(part, 0), sideOf(part, 1), emoji)});
    }

    json bones = json::array({{{"name", "root"}}});
    bones.push_back({{"name", "body"}, {"parent", "root"}});
    bones.push_back({{"name", "glow"}, {"parent", "root"}, {"y", bodyY}});
    bones.push_back({{"name", "fx"}, {"parent", "body"}, {"y", actor ? h + kFxPicture * 0.4 : h * 0.6}});
    if (hat) bones.push_back({{"name", "hat"}, {"parent", "body"}, {"y", hat->value("y", 0.9) * h}});
    for (const auto& extra : spec.value("bones", json::array())) {
        bones.push_back({{"name", extra.at("name")},
                         {"parent", "body"},
                         {"x", extra.value("x", 0.0) * w},
                         {"y", extra.value("y", 0.0) * h}});
    }
    for (const auto& part : ownParts) {
        bones.push_back({{"name", part.at("name")},
                         {"parent", part.value("parent", "body")},
                         {"x", part.value("x", 0.0) * w},
                         {"y", part.value("y", 0.0) * h}});
    }

    const double glowSide = std::max(w, h) * 1.7;
    json slots = json::array();
    json attachments;
    if (actor) {
        slots.push_back({{"name", "shadow"}, {"bone", "root"}, {"attachment", "shadow"}});
        attachments["shadow"]["shadow"] = attachment(0, 0, w * 0.8, std::max(8, static_cast<int>(w * 0.8) / 4));
    }
    slots.push_back({{"name", "glow"},
                     {"bone", "glow"},
                     {"attachment", "glow"},
                     {"color", {255, 255, 255, 0}},
                     {"blend", "additive"}});
    attachments["glow"]["glow"] = attachment(0, 0, glowSide, glowSide);
    slots.push_back({{"name", "body"}, {"bone", "body"}, {"attachment", "body"}});
    attachments["body"]["body"] = attachment(0, bodyY, w, h);
    if (hat) {
        slots.push_back({{"name", "hat"}, {"bone", "hat"}, {"attachment", "hat"}});
        attachments["hat"]["hat"] = attachment(0, 0, sideOf(*hat, 0), sideOf(*hat, 1));
    }
    for (const auto& part : ownParts) {
        const std::string partName = part.at("name").get<std::string>();
        json slot = {{"name", partName}, {"bone", partName}, {"attachment", partName}};
        // Out of sight until an animation keys its colour: a star not won stays away.
        if (part.value("hidden", false)) slot["color"] = {255, 255, 255, 0};
        slots.push_back(std::move(slot));
        attachments[partName][partName] = attachment(0, 0, sideOf(part, 0), sideOf(part, 1));
    }
    if (actor) {
        slots.push_back({{"name", "fx"}, {"bone", "fx"}});
        for (const auto& sign : fxSigns()) attachments["fx"][sign.first] = attachment(0, 0, kFxPicture, kFxPicture);
    }

    json animations = json::object();
    if (actor) {
        for (const auto& [anim, motion] : actorMotions()) animations[anim] = buildMotion(motion);
    }
    const json named = spec.value("animations", json::object());
    for (const auto& [anim, entry] : named.items()) animations[anim] = animationOf(entry);

    const json skeleton = {{"skeleton", {{"width", w}, {"height", h}}},
                           {"bones", bones},
                           {"slots", slots},
                           {"attachments", attachments},
                           {"animations", animations}};

    std::vector<PackInput> inputs;
    for (const auto& p : parts) inputs.push_back({p.name, p.picture.get()});
    PackedPage page = packPictures(inputs, 4096);
    const std::string pageName = name + "#0." + spec.value("page", "png");
    const json packedSize = {cairo_image_surface_get_width(page.page.get()),
                             cairo_image_surface_get_height(page.page.get())};
    writeImage(pageAsDrawn(std::move(page.page), spec).get(), dir / pageName);
    json regions = json::object();
    for (const auto& f : page.frames) regions[f.name] = {{"rect", {f.x, f.y, f.w, f.h}}};
    const json atlas = {{"pages", {{{"file", pageName}, {"size", packedSize}, {"regions", regions}}}}};

    std::ofstream(dir / (name + ".json"), std::ios::binary) << skeleton.dump(1) << "\n";
    std::ofstream out(dir / (name + ".atlas"), std::ios::binary);
    out << atlas.dump(1) << "\n";
    if (!out) throw std::runtime_error("cannot write " + (dir / (name + ".atlas")).string());
}

}  // namespace forge
