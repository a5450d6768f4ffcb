// A clipped view onto a larger inner container that the finger drags vertically, horizontally or both, with
// inertia after a flick and a bounce past the edges, and timed scrolls to an edge or a percentage. The scrolled
// widgets are children of the inner container (getInnerContainer), whose lower-left corner is their origin.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/layout.h"

namespace eng::ui {

class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType {
        SCROLL_TO_TOP,
        SCROLL_TO_BOTTOM,
        SCROLL_TO_LEFT,
        SCROLL_TO_RIGHT,
        SCROLLING,
        BOUNCE_TOP,
        BOUNCE_BOTTOM,
        BOUNCE_LEFT,
        BOUNCE_RIGHT,
        CONTAINER_MOVED,
        SCROLLING_BEGAN,
        SCROLLING_ENDED,
        AUTOSCROLL_ENDED,
    };
    using EventCallback = std::function<void(Widget* sender, EventType type)>;

    ScrollView();
    std::string_view getClassName() const override { return "ScrollView"; }

    /* CONTENT */
    Layout* getInnerContainer() const { return _inner.get(); }
    // Never smaller than the view; the content's top-left stays where it was.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    // The inner container's lower-left corner in the view (x <= 0, y <= 0 when in bounds).
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    /* SETTINGS */
    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    void setBounceEnabled(bool enabled) { _bounce = enabled; }
    bool isBounceEnabled() const { return _bounce; }
    void setInertiaScrollEnabled(bool enabled) { _inertia = enabled; }
    bool isInertiaScrollEnabled() const { return _inertia; }
    void addEventListener(EventCallback callback) { _onEvent = std::move(callback); }

    /* JUMPS AND TIMED SCROLLS */
    // Vertical percentages run from the top (0) to the bottom (100), horizontal ones from the left (0) to the
    // right (100). A time of 0 jumps. `attenuated` slows the scroll down towards its end.
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void scrollToPercentHorizontal(float percent, float time, bool attenuated);
    void scrollToPercentBothDirection(const Vec2& percent, float time, bool attenuated);
    void scrollToTop(float time, bool attenuated) { scrollToPercentVertical(0.0f, time, attenuated); }
    void scrollToBottom(float time, bool attenuated) { scrollToPercentVertical(100.0f, time, attenuated); }
    void scrollToLeft(float time, bool attenuated) { scrollToPercentHorizontal(0.0f, time, attenuated); }
    void scrollToRight(float time, bool attenuated) { scrollToPercentHorizontal(100.0f, time, attenuated); }
    void jumpToPercentVertical(float percent) { scrollToPercentVertical(percent, 0.0f, false); }
    void jumpToPercentHorizontal(float percent) { scrollToPercentHorizontal(percent, 0.0f, false); }
    void jumpToTop() { jumpToPercentVertical(0.0f); }
    void jumpToBottom() { jumpToPercentVertical(100.0f); }
    void jumpToLeft() { jumpToPercentHorizontal(0.0f); }
    void jumpToRight() { jumpToPercentHorizontal(100.0f); }
    void stopAutoScroll();
    bool isAutoScrolling() const { return _autoScrolling; }
    bool isDragging() const { return _dragging; }

    /* FRAME */
    void update(float dt) override;
    void onEnter() override;

protected:
    std::shared_ptr<Widget> createCloneInstance() const override;
    // Copies the view's settings and inner size onto another view (clones of derived classes use it too).
    void copyScrollSettings(ScrollView& to) const;
    void cloneChildren(Widget& copy) const override;
    void onSizeChanged() override;
    void onTouch(TouchEventType type, const Touch& touch) override;
    bool interceptTouch(TouchEventType type, Widget& sender, const Touch& touch) override;
    // Where a released drag settles: by default the nearest in-bounds position, after inertia.
    virtual void onDragReleased();
    void startAutoScroll(const Vec2& target, float time, bool attenuated);
    // The in-bounds position closest to `position`.
    Vec2 clampToBounds(const Vec2& position) const;
    // Lowest allowed container position (the top-left shown).
    Vec2 minPosition() const;
    const Vec2& getReleaseVelocity() const { return _velocity; }
    void emit(EventType type);

    /* ITEMS */
    // Lists and pagers keep their items in order in the inner container and lay them out after each change.
    void insertItem(const std::shared_ptr<Widget>& item, std::size_t index);
    void removeItemAt(std::size_t index);
    void removeItems();
    const std::vector<std::shared_ptr<Widget>>& items() const { return _items; }
    virtual void layoutItems() {}

private:
    // True when this touch now drags the content (a descendant's touch is then taken over).
    bool handleTouch(TouchEventType type, const Touch& touch);
    void moveContent(const Vec2& delta, bool resist);
    void moveInnerTo(const Vec2& position);
    Vec2 axisMask() const;
    void reportEdges(const Vec2& before);

    std::shared_ptr<Layout> _inner;
    std::vector<std::shared_ptr<Widget>> _items;
    Direction _direction = Direction::VERTICAL;
    bool _bounce = true;
    bool _inertia = true;
    EventCallback _onEvent;

    // Touch.
    bool _touchDown = false;
    bool _dragging = false;
    Vec2 _touchStart;
    double _lastMoveTime = 0.0;
    Vec2 _velocity;

    // Inertia and timed scrolls.
    bool _coasting = false;
    bool _autoScrolling = false;
    bool _autoAttenuated = false;
    Vec2 _autoFrom;
    Vec2 _autoTo;
    float _autoDuration = 0.0f;
    float _autoElapsed = 0.0f;
};

}  // namespace eng::ui
