/*
 * Finds the two bars in the layout's widget tree once, at construction, and afterwards answers for
 * a picture whether they or the screen edge hide it. The constructor reads the design size, then
 * collectBars goes down from the root, turning each child's position into screen coordinates
 * through placeOf. hiding works on the stored rectangles alone, so the layout is not needed again.
 */
#include "app/data_check/hud_bars.h"

#include "morvix/table.h"

namespace fz::data_check {

namespace {

using morvix::Value;

// The panels the HUD pins to the top and the bottom screen edge.
constexpr const char* kBars[] = {"upPanel", "downPanel"};

// Lists count from 1 here, so a pair holds its numbers at 1 and 2.
bool isPair(const Value& v) {
    return v.length() == 2 && v[1].isNumber() && v[2].isNumber();
}

// The widget's rectangle in its parent's space: its position less its anchor's share of its size.
eng::Rect placeOf(const Value& widget, eng::Vec2 parentOrigin) {
    const Value& size = widget["size"];
    const Value& at = widget["position"];
    const Value& anchor = widget["anchor"];
    // The caller has checked size already; position and anchor may be absent and then count as 0.
    // A widget of 200 by 50 at 400,640 with the anchor 0.5,1 in a parent at 0,0 starts at 300,590.
    const float w = static_cast<float>(size[1].asNumber()), h = static_cast<float>(size[2].asNumber());
    const float ax = isPair(anchor) ? static_cast<float>(anchor[1].asNumber()) : 0.0f;
    const float ay = isPair(anchor) ? static_cast<float>(anchor[2].asNumber()) : 0.0f;
    const float x = isPair(at) ? static_cast<float>(at[1].asNumber()) : 0.0f;
    const float y = isPair(at) ? static_cast<float>(at[2].asNumber()) : 0.0f;
    return {parentOrigin.x + x - ax * w, parentOrigin.y + y - ay * h, w, h};
}

// Walks the tree below widget, whose bottom-left corner is at origin, collecting the named bars with a size.
void collectBars(const Value& widget, eng::Vec2 origin, std::vector<std::pair<std::string, eng::Rect>>& bars) {
    const morvix::Table* children = widget["children"].table();
    for (std::size_t i = 1; children != nullptr && i <= children->length(); ++i) {
        const Value& child = widget["children"][i];
        // Without a size the child has no rectangle to place its own children in, so its whole
        // subtree is passed over.
        if (!child.isTable() || !isPair(child["size"])) continue;
        const eng::Rect place = placeOf(child, origin);
        for (const char* name : kBars)
            if (child["name"].isString() && child["name"].asString() == name) bars.emplace_back(name, place);
        collectBars(child, place.origin, bars);
    }
}

}  // namespace

HudBars::HudBars(const DataFile& layout, ProblemLog& log) {
    if (!layout.root.isTable()) return;
    const Value& design = layout.root["designSize"];
    if (!isPair(design)) {
        log.report(layout.name, "designSize", "the HUD's screen size is missing");
        return;
    }
    _screen = {0, 0, static_cast<float>(design[1].asNumber()), static_cast<float>(design[2].asNumber())};
    collectBars(layout.root["root"], {0, 0}, _bars);
    for (const char* name : kBars) {
        bool found = false;
        for (const auto& bar : _bars) found = found || bar.first == name;
        if (!found)
            log.report(layout.name, "root", std::string("the HUD bar \"") + name + "\" with its size is missing");
    }
}

std::string HudBars::hiding(const eng::Rect& picture) const {
    // No screen size was read, so nothing can be judged and nothing is called hidden.
    if (_screen.size.width <= 0) return {};
    if (picture.getMinX() < _screen.getMinX() || picture.getMinY() < _screen.getMinY() ||
        picture.getMaxX() > _screen.getMaxX() || picture.getMaxY() > _screen.getMaxY())
        return "off the screen";
    // A bar may overlap a picture's rim; only its centre counts.
    const eng::Vec2 centre{picture.getMidX(), picture.getMidY()};
    for (const auto& [name, bar] : _bars)
        if (centre.x >= bar.getMinX() && centre.x < bar.getMaxX() && centre.y >= bar.getMinY() &&
            centre.y < bar.getMaxY())
            return "under the HUD's " + name;
    return {};
}

}  // namespace fz::data_check
