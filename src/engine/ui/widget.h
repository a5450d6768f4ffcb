// The base of every layout widget: a node that takes touches inside its box and reports them (began, moved,
// ended, cancelled) with itself as the sender, can be disabled or dimmed, and can be cloned with its widget
// children. Scroll views among its ancestors see its touches too, so a drag that starts on a button scrolls.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace eng {
class EventListenerTouchOneByOne;
class Touch;
}  // namespace eng

namespace eng::ui {

enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };

class Widget : public Node {
public:
    using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Widget* sender)>;

    Widget();
    ~Widget() override;
    std::string_view getClassName() const override { return "Widget"; }

    /* TOUCH */
    // Hidden widgets (or with a hidden ancestor), disabled ones and those not touch-enabled take no touches.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallowTouches; }
    void addTouchEventListener(TouchCallback callback) { _touchCallback = std::move(callback); }
    // Called on a touch released inside the widget, after the ENDED event.
    void addClickEventListener(ClickCallback callback) { _clickCallback = std::move(callback); }
    // Inside the widget's box and inside every clipping ancestor.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Whether children are cut to this widget's box (panels and scroll views).
    virtual bool isClippingEnabled() const { return false; }
    bool isHighlighted() const { return _highlighted; }
    // Ends the touch in progress with CANCELED (an ancestor took it over, e.g. to scroll).
    void cancelTouch();
    const Vec2& getTouchBeganPosition() const { return _touchBegan; }
    const Vec2& getTouchMovePosition() const { return _touchMoved; }
    const Vec2& getTouchEndPosition() const { return _touchEnded; }

    /* STATE */
    // A disabled widget takes no touches and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    // Not bright shows the disabled look while still taking touches.
    virtual void setBright(bool bright);
    bool isBright() const { return _bright; }

    /* LOOK */
    // Mirrors the widget's own pictures (not its child widgets).
    void setFlippedX(bool flipped) override;
    void setFlippedY(bool flipped) override;
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }
    // Children the widget makes for its own look sit far below the layout's children.
    static constexpr int LOOK_Z = -1000000;
    // Adds a picture or label of the widget's own look, mirrored like the widget.
    void addLookChild(const std::shared_ptr<Node>& child, int z);

    /* SIZE */
    // Widgets lay out their own pictures when their size changes.
    void setContentSize(const Size& size) override;

    /* CLONING */
    // A deep copy: this widget's look and state, and its widget children cloned in order. Other children
    // (nodes added by code) are not copied, nor are callbacks, actions or timers.
    std::shared_ptr<Widget> clone() const;

    /* LIFECYCLE */
    void onEnter() override;
    void onExit() override;

protected:
    // A new widget of the same class carrying this one's own (non-node) properties.
    virtual std::shared_ptr<Widget> createCloneInstance() const = 0;
    // Adds clones of the widget children to the copy; views that hold their content in an inner node override.
    virtual void cloneChildren(Widget& copy) const;
    static void cloneChildrenOf(const Node& from, Node& to);
    // Resize the widget's pictures to its content size.
    virtual void onSizeChanged() {}
    // Show the pressed or normal look.
    virtual void onPressStateChanged() {}
    // Show the enabled or disabled look (enabled and bright, or not).
    virtual void onBrightChanged() {}
    // A descendant's touch, offered to every widget ancestor after the descendant handled it; return true to
    // take the touch over (the descendant then gets CANCELED).
    virtual bool interceptTouch(TouchEventType type, Widget& sender, const Touch& touch);
    // This widget's own touch handling, after the listener callbacks ran. Overrides call the base.
    virtual void onTouch(TouchEventType type, const Touch& touch);
    void dispatchTouchEvent(TouchEventType type);

private:
    void copyNodeProperties(Widget& to) const;
    void registerListener();
    bool touchBegan(Touch& touch);
    void touchMoved(Touch& touch);
    void touchEnded(Touch& touch, bool cancelled);
    bool propagate(TouchEventType type, const Touch& touch);

    bool _touchEnabled = false;
    bool _swallowTouches = true;
    bool _enabled = true;
    bool _bright = true;
    bool _highlighted = false;
    bool _flippedX = false;
    bool _flippedY = false;
    // The listener holds a touch; `_touchActive` while this widget still handles it (not taken over).
    bool _touchClaimed = false;
    bool _touchActive = false;
    Vec2 _touchBegan;
    Vec2 _touchMoved;
    Vec2 _touchEnded;
    TouchCallback _touchCallback;
    ClickCallback _clickCallback;
    std::shared_ptr<EventListenerTouchOneByOne> _listener;
};

}  // namespace eng::ui
