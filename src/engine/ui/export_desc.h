// What a layout file (".ExportJson") describes, checked and typed: the widget tree and its timeline actions.
// The loader builds widget nodes from it; one description serves every tree built from the same file.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/types.h"
#include "engine/ui/timeline.h"

namespace eng::ui {

enum class WidgetType {
    NODE,
    PANEL,
    IMAGE_VIEW,
    BUTTON,
    TEXT,
    TEXT_BMFONT,
    TEXT_ATLAS,
    LOADING_BAR,
    CHECK_BOX,
    SLIDER,
    SCROLL_VIEW,
    LIST_VIEW,
    PAGE_VIEW,
};

enum class ScrollDirection { VERTICAL, HORIZONTAL, BOTH };
enum class HAlign { LEFT, CENTER, RIGHT };
enum class VAlign { TOP, CENTER, BOTTOM };

struct WidgetDesc {
    WidgetType type = WidgetType::NODE;
    std::string name;
    // Names from the root joined by '/', for messages.
    std::string path;

    /* NODE */
    int tag = -1;
    Vec2 position;
    Vec2 anchor{0.5f, 0.5f};
    // Nothing: the size of the widget's picture or text.
    std::optional<Size> size;
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;
    bool flipX = false;
    bool flipY = false;
    bool visible = true;
    std::uint8_t opacity = 255;
    Color3B color;
    int zOrder = 0;
    bool touchEnabled = false;
    bool swallowTouches = true;

    /* PICTURES */
    // By field name ("normal", "pressed", "image", ...); a missing or empty name shows no picture.
    std::map<std::string, std::string, std::less<>> images;
    bool scale9 = false;
    Rect capInsets;

    /* PANELS AND SCROLLING */
    std::optional<Color4B> backgroundColor;
    bool clipping = false;
    ScrollDirection direction = ScrollDirection::VERTICAL;
    std::optional<Size> innerSize;
    bool bounce = true;
    bool inertia = true;
    float itemMargin = 0.0f;

    /* TEXTS */
    std::string text;
    std::string font;
    float fontSize = 24.0f;
    Size areaSize;
    HAlign hAlign = HAlign::LEFT;
    VAlign vAlign = VAlign::TOP;
    std::optional<Color4B> outlineColor;
    float outlineSize = 0.0f;
    Size itemSize;
    char startChar = '0';

    /* BUTTONS AND CONTROLS */
    std::string title;
    std::string titleFont;
    float titleFontSize = 24.0f;
    Color3B titleColor;
    bool zoomOnPress = true;
    float zoomScale = 0.1f;
    bool enabled = true;
    bool bright = true;
    bool selected = false;
    float percent = 0.0f;
    // Loading bars: true fills from the right edge.
    bool fromRight = false;

    std::vector<WidgetDesc> children;

    const std::string& image(std::string_view field) const;
};

struct ExportDesc {
    std::string fileName;
    float frameRate = 60.0f;
    WidgetDesc root;
    std::vector<TimelineDesc> actions;

    const TimelineDesc* findAction(std::string_view name) const;
};

std::string_view widgetTypeName(WidgetType type);

// Reads a layout; on a fault gives nothing and sets `error` to "<widget path>: <what is wrong>".
std::optional<ExportDesc> parseExport(std::string_view text, const std::string& fileName, std::string& error);

}  // namespace eng::ui
