#include <algorithm>
#include <vector>

#include "engine/ui/export_desc.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/tree_search.h"

namespace eng::ui {

namespace {

struct TypeInfo {
    std::string_view name;
    WidgetType type;
    bool container;
    bool touchByDefault;
    // Picture fields; those in `required` must be present (they may be "").
    std::vector<std::string_view> images;
    std::vector<std::string_view> required;
};

const std::vector<TypeInfo>& typeTable() {
    static const std::vector<TypeInfo> table = {
        {"Node", WidgetType::NODE, false, false, {}, {}},
        {"Panel", WidgetType::PANEL, true, false, {"backgroundImage"}, {}},
        {"ImageView", WidgetType::IMAGE_VIEW, false, false, {"image"}, {"image"}},
        {"Button", WidgetType::BUTTON, false, true, {"normal", "pressed", "disabled"}, {"normal"}},
        {"Text", WidgetType::TEXT, false, false, {}, {}},
        {"TextBMFont", WidgetType::TEXT_BMFONT, false, false, {}, {}},
        {"TextAtlas", WidgetType::TEXT_ATLAS, false, false, {"charMap"}, {"charMap"}},
        {"LoadingBar", WidgetType::LOADING_BAR, false, false, {"image"}, {"image"}},
        {"CheckBox",
         WidgetType::CHECK_BOX,
         false,
         true,
         {"background", "backgroundSelected", "cross", "backgroundDisabled", "crossDisabled"},
         {"background", "cross"}},
        {"Slider",
         WidgetType::SLIDER,
         false,
         true,
         {"bar", "progressBar", "ball", "ballPressed", "ballDisabled"},
         {"bar", "ball"}},
        {"ScrollView", WidgetType::SCROLL_VIEW, true, true, {"backgroundImage"}, {}},
        {"ListView", WidgetType::LIST_VIEW, true, true, {"backgroundImage"}, {}},
        {"PageView", WidgetType::PAGE_VIEW, true, true, {"backgroundImage"}, {}},
    };
    return table;
}

const TypeInfo& typeInfo(WidgetType type) {
    return *std::find_if(typeTable().begin(), typeTable().end(), [&](const TypeInfo& t) { return t.type == type; });
}

bool isScrolling(WidgetType type) {
    return type == WidgetType::SCROLL_VIEW || type == WidgetType::LIST_VIEW;
}

void readPictures(const json::Fields& f, const TypeInfo& info, WidgetDesc& w) {
    for (const std::string_view field : info.images) {
        if (f.has(field)) {
            w.images.emplace(std::string(field), f.string(field));
        } else if (std::find(info.required.begin(), info.required.end(), field) != info.required.end()) {
            f.fail("missing required field \"" + std::string(field) + "\"");
        }
    }
    w.scale9 = f.boolean("scale9", false);
    if (f.has("capInsets")) {
        const nlohmann::json& insets = f.array("capInsets");
        if (insets.size() != 4 ||
            !std::all_of(insets.begin(), insets.end(), [](const auto& v) { return v.is_number(); })) {
            f.fail("\"capInsets\" must be [x, y, width, height]");
        }
        w.capInsets = {insets[0].get<float>(), insets[1].get<float>(), insets[2].get<float>(), insets[3].get<float>()};
    }
}

void readTexts(const json::Fields& f, WidgetDesc& w) {
    w.text = f.string("text");
    w.font = f.string("font");
    w.fontSize = f.number("fontSize", 24.0f);
    w.areaSize = f.size("areaSize").value_or(Size{});
    w.hAlign = static_cast<HAlign>(f.choice("hAlign", {"left", "center", "right"}, 0));
    w.vAlign = static_cast<VAlign>(f.choice("vAlign", {"top", "center", "bottom"}, 0));
    w.outlineColor = f.color("outlineColor");
    w.outlineSize = f.number("outlineSize", 0.0f);
    if (w.type == WidgetType::TEXT_BMFONT && !f.has("font")) {
        f.fail("missing required field \"font\"");
    }
    if (w.type == WidgetType::TEXT_ATLAS) {
        const std::optional<Size> item = f.size("itemSize");
        if (!item || item->width <= 0.0f || item->height <= 0.0f) {
            f.fail("\"itemSize\" is required and must be positive");
        }
        w.itemSize = *item;
        const std::string start = f.string("startChar", "0");
        if (start.size() != 1) {
            f.fail("\"startChar\" must be one character");
        }
        w.startChar = start[0];
    }
}

void readControls(const json::Fields& f, WidgetDesc& w) {
    w.title = f.string("title");
    w.titleFont = f.string("titleFont");
    w.titleFontSize = f.number("titleFontSize", 24.0f);
    w.titleColor = [&] {
        const Color4B c = f.color("titleColor").value_or(Color4B{});
        return Color3B{c.r, c.g, c.b};
    }();
    w.zoomOnPress = f.boolean("zoomOnPress", true);
    w.zoomScale = f.number("zoomScale", 0.1f);
    w.enabled = f.boolean("enabled", true);
    w.bright = f.boolean("bright", true);
    w.selected = f.boolean("selected", false);
    w.percent = std::clamp(f.number("percent", w.type == WidgetType::LOADING_BAR ? 100.0f : 0.0f), 0.0f, 100.0f);
    w.fromRight = w.type == WidgetType::LOADING_BAR && f.choice("direction", {"left", "right"}, 0) == 1;
}

void readContainer(const json::Fields& f, WidgetDesc& w) {
    const bool scrolls = w.type != WidgetType::PANEL;
    if (!w.size) {
        f.fail("missing required field \"size\"");
    }
    w.backgroundColor = f.color("backgroundColor", static_cast<std::uint8_t>(f.integer("backgroundOpacity", 255)));
    w.clipping = f.boolean("clipping", scrolls);
    if (isScrolling(w.type)) {
        w.direction = static_cast<ScrollDirection>(f.choice("direction", {"vertical", "horizontal", "both"}, 0));
        w.innerSize = f.size("innerSize");
        w.bounce = f.boolean("bounce", true);
        w.inertia = f.boolean("inertia", true);
        w.itemMargin = f.number("itemMargin", 0.0f);
    }
}

// A child is named in paths by its name, or by its place when it has none.
std::string childPath(const std::string& parentPath, const nlohmann::json& value, std::size_t index) {
    const auto name = value.is_object() ? value.find("name") : value.end();
    const bool named =
        value.is_object() && name != value.end() && name->is_string() && !name->get<std::string>().empty();
    return parentPath + "/" + (named ? name->get<std::string>() : "[" + std::to_string(index) + "]");
}

// No hand-made layout comes close; the cap keeps a damaged file from exhausting the stack.
constexpr int MAX_DEPTH = 64;

WidgetDesc readWidget(const json::Fields& f, int depth) {
    if (depth > MAX_DEPTH) {
        f.fail("widgets nested deeper than " + std::to_string(MAX_DEPTH));
    }
    const std::string typeName = f.requiredString("type");
    const auto& table = typeTable();
    const auto info = std::find_if(table.begin(), table.end(), [&](const TypeInfo& t) { return t.name == typeName; });
    if (info == table.end()) {
        f.fail("unknown widget type \"" + typeName + "\"");
    }
    WidgetDesc w;
    w.type = info->type;
    w.name = f.string("name");
    w.path = f.path();
    w.tag = f.integer("tag", -1);
    w.position = f.point("position", {});
    w.anchor = f.point("anchor", info->container ? Vec2{} : Vec2{0.5f, 0.5f});
    w.size = f.size("size");
    w.scale = f.scalePair("scale", {1.0f, 1.0f});
    w.rotation = f.number("rotation", 0.0f);
    w.flipX = f.boolean("flipX", false);
    w.flipY = f.boolean("flipY", false);
    w.visible = f.boolean("visible", true);
    w.opacity = static_cast<std::uint8_t>(std::clamp(f.integer("opacity", 255), 0, 255));
    const Color4B c = f.color("color").value_or(Color4B{});
    w.color = {c.r, c.g, c.b};
    w.zOrder = f.integer("zOrder", 0);
    w.touchEnabled = f.boolean("touchEnabled", info->touchByDefault);
    w.swallowTouches = f.boolean("swallowTouches", true);
    readPictures(f, *info, w);
    readTexts(f, w);
    readControls(f, w);
    if (info->container) {
        readContainer(f, w);
    }
    const nlohmann::json& children = f.array("children");
    for (std::size_t i = 0; i < children.size(); ++i) {
        w.children.push_back(readWidget(f.child(children[i], childPath(w.path, children[i], i)), depth + 1));
    }
    return w;
}

std::vector<const WidgetDesc*> childrenOf(const WidgetDesc& w) {
    std::vector<const WidgetDesc*> out;
    out.reserve(w.children.size());
    for (const WidgetDesc& c : w.children) {
        out.push_back(&c);
    }
    return out;
}

const WidgetDesc* findWidget(const WidgetDesc& root, std::string_view path) {
    return findByPath(&root, path, childrenOf, [](const WidgetDesc& w) -> const std::string& { return w.name; });
}

void readKeyValue(const json::Fields& key, TrackProperty property, TimelineKey& out) {
    if (!key.has("value")) {
        key.fail("missing required field \"value\"");
    }
    const nlohmann::json& v = key.raw()["value"];
    switch (property) {
        case TrackProperty::POSITION: {
            const Vec2 p = key.toPoint(v, "value");
            out.value = {p.x, p.y, 0.0f};
            break;
        }
        case TrackProperty::SCALE: {
            const Vec2 s = key.scalePair("value", {});
            out.value = {s.x, s.y, 0.0f};
            break;
        }
        case TrackProperty::ROTATION:
        case TrackProperty::OPACITY:
            out.value = {key.number("value", 0.0f), 0.0f, 0.0f};
            break;
        case TrackProperty::COLOR: {
            const Color4B c = key.toColor(v, "value");
            out.value = {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
            break;
        }
        case TrackProperty::VISIBLE:
            out.value = {key.boolean("value", true) ? 1.0f : 0.0f, 0.0f, 0.0f};
            break;
        case TrackProperty::IMAGE:
            out.image = key.string("value");
            break;
    }
}

TimelineTrack readTrack(const json::Fields& f, const WidgetDesc& root) {
    TimelineTrack track;
    track.node = f.requiredString("node");
    if (findWidget(root, track.node) == nullptr) {
        f.fail("no widget \"" + track.node + "\" in the tree");
    }
    if (!f.has("property")) {
        f.fail("missing required field \"property\"");
    }
    track.property = static_cast<TrackProperty>(
        f.choice("property", {"position", "scale", "rotation", "opacity", "color", "visible", "image"}, 0));
    const nlohmann::json& keys = f.requiredArray("keys");
    if (keys.empty()) {
        f.fail("\"keys\" needs at least one key");
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const json::Fields key = f.child(keys[i], f.path() + "/keys[" + std::to_string(i) + "]");
        TimelineKey k;
        k.frame = key.integer("frame", -1);
        if (!key.has("frame") || k.frame < 0 || (!track.keys.empty() && k.frame <= track.keys.back().frame)) {
            key.fail("\"frame\" is required, 0 or more, and must grow from key to key");
        }
        readKeyValue(key, track.property, k);
        const std::string ease = key.string("ease", "linear");
        if (!easeByName(ease, k.ease, k.step)) {
            key.fail("unknown ease \"" + ease + "\"");
        }
        track.keys.push_back(std::move(k));
    }
    return track;
}

TimelineDesc readTimeline(const json::Fields& f, const WidgetDesc& root) {
    TimelineDesc action;
    action.name = f.requiredString("name");
    action.loop = f.boolean("loop", false);
    const nlohmann::json& tracks = f.array("tracks");
    int lastFrame = 0;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        action.tracks.push_back(readTrack(f.child(tracks[i], f.path() + "/tracks[" + std::to_string(i) + "]"), root));
        lastFrame = std::max(lastFrame, action.tracks.back().keys.back().frame);
    }
    action.length = f.integer("length", lastFrame);
    if (action.length < 0) {
        f.fail("\"length\" must not be negative");
    }
    return action;
}

}  // namespace

const std::string& WidgetDesc::image(std::string_view field) const {
    static const std::string none;
    const auto it = images.find(field);
    return it == images.end() ? none : it->second;
}

const TimelineDesc* ExportDesc::findAction(std::string_view name) const {
    const auto it = std::find_if(actions.begin(), actions.end(), [&](const TimelineDesc& a) { return a.name == name; });
    return it == actions.end() ? nullptr : &*it;
}

std::string_view widgetTypeName(WidgetType type) {
    return typeInfo(type).name;
}

std::optional<ExportDesc> parseExport(std::string_view text, const std::string& fileName, std::string& error) {
    try {
        const nlohmann::json doc = json::parseText(text);
        const json::Fields top(doc, "top level");
        ExportDesc desc;
        desc.fileName = fileName;
        if (top.integer("version", 1) != 1) {
            top.fail("only version 1 is known");
        }
        desc.frameRate = top.number("frameRate", 60.0f);
        if (desc.frameRate <= 0.0f) {
            top.fail("\"frameRate\" must be above 0");
        }
        if (!top.has("root")) {
            top.fail("missing required field \"root\"");
        }
        const nlohmann::json& root = doc["root"];
        desc.root = readWidget(top.child(root, childPath("", root, 0).substr(1)), 0);
        const nlohmann::json& actions = top.array("actions");
        for (std::size_t i = 0; i < actions.size(); ++i) {
            const json::Fields action = top.child(actions[i], "actions[" + std::to_string(i) + "]");
            desc.actions.push_back(readTimeline(action, desc.root));
            if (desc.findAction(desc.actions.back().name) != &desc.actions.back()) {
                action.fail("a second action named \"" + desc.actions.back().name + "\"");
            }
        }
        return desc;
    } catch (const json::FormatError& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace eng::ui
