/*
 * Turns an atlas's JSON text into pages and regions, and finds regions by name. parseAtlasData
 * fills one flat region list across the pages, checking as it goes; a format error ends the parse
 * with a message and no atlas, so a partly filled one isn't returned.
 */
#include "engine/skeleton/atlas_data.h"

#include <algorithm>

#include "engine/ui/json_fields.h"

namespace eng::skel {

// The pointer leads into the regions vector, so adding regions or destroying the atlas can
// invalidate it. An unknown name gives null.
const AtlasRegion* AtlasData::findRegion(std::string_view name) const {
    const auto it = std::find_if(regions.begin(), regions.end(), [&](const AtlasRegion& r) { return r.name == name; });
    return it == regions.end() ? nullptr : &*it;
}

std::optional<AtlasData> parseAtlasData(std::string_view text, std::string& error) {
    try {
        const nlohmann::json doc = json::parseText(text);
        const json::Fields top(doc, "top level");
        const nlohmann::json& pages = top.requiredArray("pages");
        if (pages.empty()) {
            top.fail("\"pages\" needs at least one page");
        }
        AtlasData atlas;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const json::Fields page = top.child(pages[p], "pages[" + std::to_string(p) + "]");
            atlas.pages.push_back(
                {page.requiredString("file"), page.size("size"), page.choice("filter", {"linear", "nearest"}, 0) == 1});
            const json::Fields regions = page.requiredObject("regions");
            for (const auto& [name, value] : regions.raw().items()) {
                const json::Fields region = regions.child(value, regions.path() + "/" + name);
                // The search covers the pages read so far too, so a name must be unique in the
                // whole atlas, not just on its page.
                if (atlas.findRegion(name) != nullptr) {
                    region.fail("region \"" + name + "\" is defined twice");
                }
                const nlohmann::json& rect = region.requiredArray("rect");
                if (rect.size() != 4 || !std::all_of(rect.begin(), rect.end(), [](const auto& v) {
                        return v.is_number() && v.template get<float>() >= 0.0f;
                    })) {
                    region.fail("\"rect\" must be [x, y, width, height] with no negative number");
                }
                const Rect r{rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>()};
                // Without an original size the region counts as untrimmed: a 30 by 20 rect gives
                // 30 by 20.
                const Size original = region.size("originalSize").value_or(r.size);
                atlas.regions.push_back({name, static_cast<int>(p), r, region.point("offset", {}), original});
            }
        }
        return atlas;
    } catch (const json::FormatError& e) {
        // error is written only here; after a successful parse it keeps what the caller had in it.
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace eng::skel
