// What a tutorial step puts on screen: captions with or without their box, the bottom caption on its band, pulsing
// and dragging hands, the target marker and the spotlight. Every piece is handed to the tutorial, which removes it
// when the step ends; a piece over a cell keeps to that cell as the map scrolls.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/rect.h"
#include "engine/base/size.h"
#include "engine/base/vec2.h"

namespace eng {
class Node;
}
class NoviceGuideCenter;

class NoviceGuidePieces {
public:
    // Draw layers on the HUD.
    static constexpr int kCaptionZ = 999;
    static constexpr int kBoxZ = 998;
    // Under the caption's box: a hand on a cell hangs over the caption below it, which must stay readable.
    static constexpr int kHandZ = 997;
    static constexpr int kMarkerZ = -20;

    // Where a piece stands: a point of the map (it follows the scroll) or a point of the screen.
    struct Point {
        eng::Vec2 at;
        bool onMap = false;
    };
    static Point cell(int no, const eng::Vec2& offset = {});
    static Point screen(const eng::Vec2& at) { return {at, false}; }
    // The screen position of a HUD widget, nothing when the layout lacks it.
    static std::optional<eng::Vec2> widget(const std::string& name);
    static eng::Vec2 screenCentre();

    // The tutorial must outlive the pieces object.
    explicit NoviceGuidePieces(NoviceGuideCenter& guide) : _guide(guide) {}

    // The running step's caption, with one blank on each side, centred on the point, over its box when asked. Made
    // after a hand of the same step, it keeps below that hand.
    void caption(const Point& at, bool withBox, int z = kCaptionZ, int boxZ = kBoxZ);
    // The caption on a dark band across the world, near the bottom of the screen unless placed elsewhere.
    void bottomCaption();
    void bandCaption(const eng::Vec2& at);
    // Grows and shrinks forever, or count times and then removes itself and runs done. anchor is the share of the
    // hand's size that stands on the point: top-left unless told otherwise.
    void pulsingHand(const Point& at, std::optional<int> count = std::nullopt, std::function<void()> done = {},
                     const eng::Vec2& anchor = {0.0f, 1.0f}, int z = kHandZ);
    // Over and over: appears on the bar slot and moves to the cell.
    void dragHand(const eng::Vec2& from, int cell);
    void targetMarker(int cell);
    // The spotlight; its radius in units of a 640-pixel-high screen.
    void mask(const Point& at, float radius, std::optional<int> z = std::nullopt);

private:
    static Point insideScreen(const Point& at, const eng::Size& size);
    Point belowHand(const Point& at, const eng::Size& size);
    void place(const std::shared_ptr<eng::Node>& node, const Point& at);

    NoviceGuideCenter& _guide;
    // The last hand made and where it reaches, until a caption has kept clear of it.
    struct Hand {
        std::weak_ptr<eng::Node> node;
        eng::Rect reach;
    };
    Hand _lastHand;
};
