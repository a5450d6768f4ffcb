/*
 * Turns touches into press states, events and clicks for a node, and copies widget trees. A
 * listener exists while the widget is both running and touch-enabled; it drives touchBegan,
 * touchMoved and touchEnded. Each of these updates the press look if needed, runs the callbacks
 * and then onTouch, and offers the touch to the widget ancestors. Two flags carry a touch between
 * the calls: one says the listener holds it, the other that this widget still acts on it.
 */
#include "engine/ui/widget.h"

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener.h"
#include "engine/core/touch.h"

namespace eng::ui {

Widget::Widget() {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

Widget::~Widget() {
    // The listener's handlers hold a raw pointer to this widget, so it must leave the dispatcher
    // before the widget is gone.
    if (_listener) {
        Director::getInstance().getEventDispatcher().removeEventListener(_listener.get());
    }
}

/* TOUCH */

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == _touchEnabled) {
        return;
    }
    _touchEnabled = enabled;
    if (!enabled && _listener) {
        Director::getInstance().getEventDispatcher().removeEventListener(_listener.get());
        // Dropping the pointer lets registerListener make a new listener when touch is enabled
        // again.
        _listener.reset();
    } else if (enabled && isRunning()) {
        // A widget that is not running only keeps the flag; onEnter registers the listener later.
        registerListener();
    }
}

void Widget::setSwallowTouches(bool swallow) {
    _swallowTouches = swallow;
    if (_listener) {
        _listener->setSwallowTouches(swallow);
    }
}

void Widget::registerListener() {
    // Both setTouchEnabled and onEnter lead here, and a second listener would report each touch
    // twice.
    if (_listener) {
        return;
    }
    _listener = std::make_shared<EventListenerTouchOneByOne>();
    _listener->setSwallowTouches(_swallowTouches);
    // The handlers capture a plain this: a shared pointer would form a cycle, since the widget
    // owns the listener that owns them.
    _listener->onTouchBegan = [this](Touch& touch, Event&) { return touchBegan(touch); };
    _listener->onTouchMoved = [this](Touch& touch, Event&) { touchMoved(touch); };
    _listener->onTouchEnded = [this](Touch& touch, Event&) { touchEnded(touch, false); };
    _listener->onTouchCancelled = [this](Touch& touch, Event&) { touchEnded(touch, true); };
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(_listener, this);
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    const Size& size = getContentSize();
    // The point is tested in the widget's own space, so position, scale and rotation are accounted
    // for. With a size of 100 by 40, a local point (120, 10) is outside.
    if (!Rect(Vec2{}, size).containsPoint(convertToNodeSpace(worldPoint))) {
        return false;
    }
    // Ancestors that are not widgets or do not clip are passed over, but the walk goes on above
    // them to the root.
    for (const Node* p = getParent(); p != nullptr; p = p->getParent()) {
        const auto* clipper = dynamic_cast<const Widget*>(p);
        if (clipper != nullptr && clipper->isClippingEnabled() &&
            !Rect(Vec2{}, p->getContentSize()).containsPoint(p->convertToNodeSpace(worldPoint))) {
            return false;
        }
    }
    return true;
}

void Widget::dispatchTouchEvent(TouchEventType type) {
    if (_touchCallback) {
        _touchCallback(this, type);
    }
    if (type == TouchEventType::ENDED && _clickCallback) {
        _clickCallback(this);
    }
}

void Widget::onTouch(TouchEventType, const Touch&) {}

bool Widget::interceptTouch(TouchEventType, Widget&, const Touch&) {
    return false;
}

bool Widget::propagate(TouchEventType type, const Touch& touch) {
    bool taken = false;
    for (Node* p = getParent(); p != nullptr; p = p->getParent()) {
        if (auto* ancestor = dynamic_cast<Widget*>(p)) {
            // The call stands left of the || so that outer ancestors are offered the touch even
            // after an inner one took it; the other order would skip them.
            taken = ancestor->interceptTouch(type, *this, touch) || taken;
        }
    }
    return taken;
}

bool Widget::touchBegan(Touch& touch) {
    _touchBegan = touch.getLocation();
    // Refusing here leaves the touch unclaimed, so no press state changes and no event is sent.
    if (!_enabled || !_touchEnabled || !isVisibleOnStage() || !hitTest(_touchBegan)) {
        return false;
    }
    // A callback may release the last outside reference to this widget; this one keeps the members
    // valid until the method returns.
    const auto keepAlive = shared_from_this();
    _touchClaimed = true;
    _touchActive = true;
    _highlighted = true;
    onPressStateChanged();
    dispatchTouchEvent(TouchEventType::BEGAN);
    onTouch(TouchEventType::BEGAN, touch);
    // The result is ignored: an ancestor can take a touch over only on a later move.
    propagate(TouchEventType::BEGAN, touch);
    return true;
}

void Widget::touchMoved(Touch& touch) {
    if (!_touchClaimed) {
        return;
    }
    const auto keepAlive = shared_from_this();
    _touchMoved = touch.getLocation();
    // After a takeover this part is skipped, but the moves still reach the ancestors below, so a
    // scroll that began on this widget keeps going.
    if (_touchActive) {
        const bool inside = hitTest(_touchMoved);
        // The look changes only when the touch crosses the edge; sliding back inside highlights
        // the widget again.
        if (inside != _highlighted) {
            _highlighted = inside;
            onPressStateChanged();
        }
        dispatchTouchEvent(TouchEventType::MOVED);
        onTouch(TouchEventType::MOVED, touch);
    }
    if (propagate(TouchEventType::MOVED, touch)) {
        cancelTouch();
    }
}

void Widget::touchEnded(Touch& touch, bool cancelled) {
    if (!_touchClaimed) {
        return;
    }
    const auto keepAlive = shared_from_this();
    // Both flags are cleared before the callbacks run, so a cancelTouch called from one of them
    // does nothing.
    _touchClaimed = false;
    _touchEnded = touch.getLocation();
    if (_touchActive) {
        _touchActive = false;
        // The click rests on the last began or moved position, not on a new test at release, and
        // must be read before the highlight is cleared. Press inside, move out and release gives
        // CANCELED; moving back in first gives ENDED.
        const bool clicked = !cancelled && _highlighted;
        _highlighted = false;
        onPressStateChanged();
        const TouchEventType type = clicked ? TouchEventType::ENDED : TouchEventType::CANCELED;
        dispatchTouchEvent(type);
        onTouch(type, touch);
    }
    // Ancestors hear ENDED even when this widget reported CANCELED because the touch slid off it,
    // or when the touch had been taken over earlier.
    propagate(cancelled ? TouchEventType::CANCELED : TouchEventType::ENDED, touch);
}

void Widget::cancelTouch() {
    if (!_touchActive) {
        return;
    }
    // The claim stays set, so later moves and the end still go to the ancestors, while this widget
    // sends no further events for the touch.
    _touchActive = false;
    _highlighted = false;
    onPressStateChanged();
    dispatchTouchEvent(TouchEventType::CANCELED);
}

/* STATE */

void Widget::setEnabled(bool enabled) {
    if (enabled == _enabled) {
        return;
    }
    _enabled = enabled;
    onBrightChanged();
}

void Widget::setBright(bool bright) {
    if (bright == _bright) {
        return;
    }
    _bright = bright;
    onBrightChanged();
}

/* LOOK */

void Widget::setFlippedX(bool flipped) {
    _flippedX = flipped;
    for (const auto& child : getChildren()) {
        // Half of LOOK_Z, -500000, separates the two kinds of children: one at LOOK_Z + 3 =
        // -999997 is mirrored, a layout child at 0 or -10 is not.
        if (child->getLocalZOrder() < LOOK_Z / 2) {
            child->setFlippedX(flipped);
        }
    }
}

void Widget::setFlippedY(bool flipped) {
    _flippedY = flipped;
    for (const auto& child : getChildren()) {
        if (child->getLocalZOrder() < LOOK_Z / 2) {
            child->setFlippedY(flipped);
        }
    }
}

void Widget::addLookChild(const std::shared_ptr<Node>& child, int z) {
    // The setters above reach only children already present, so a late one takes the current
    // mirroring here.
    child->setFlippedX(_flippedX);
    child->setFlippedY(_flippedY);
    addChild(child, z);
}

void Widget::setContentSize(const Size& size) {
    if (size == getContentSize()) {
        return;
    }
    // The node takes the new size first, because onSizeChanged overrides lay out by the content
    // size.
    Node::setContentSize(size);
    onSizeChanged();
}

/* CLONING */

void Widget::copyNodeProperties(Widget& to) const {
    to.setName(getName());
    to.setTag(getTag());
    to.setAnchorPoint(getAnchorPoint());
    // Going through the setters runs the copy's own hooks, so its pictures are laid out, dimmed
    // and mirrored to match.
    to.setContentSize(getContentSize());
    to.setPosition(getPosition());
    to.setScale(getScaleX(), getScaleY());
    to.setRotationSkewX(getRotationSkewX());
    to.setRotationSkewY(getRotationSkewY());
    to.setVisible(isVisible());
    to.setOpacity(getOpacity());
    to.setColor(getColor());
    to.setCascadeOpacityEnabled(isCascadeOpacityEnabled());
    to.setCascadeColorEnabled(isCascadeColorEnabled());
    to.setLocalZOrder(getLocalZOrder());
    to.setTouchEnabled(_touchEnabled);
    to.setSwallowTouches(_swallowTouches);
    to.setEnabled(_enabled);
    to.setBright(_bright);
    to.setFlippedX(_flippedX);
    to.setFlippedY(_flippedY);
}

std::shared_ptr<Widget> Widget::clone() const {
    std::shared_ptr<Widget> copy = createCloneInstance();
    copyNodeProperties(*copy);
    cloneChildren(*copy);
    return copy;
}

void Widget::cloneChildren(Widget& copy) const {
    cloneChildrenOf(*this, copy);
}

void Widget::cloneChildrenOf(const Node& from, Node& to) {
    for (const auto& child : from.getChildren()) {
        // A child that is no widget is skipped with everything below it, including widgets nested
        // there.
        if (const auto* widget = dynamic_cast<const Widget*>(child.get())) {
            to.addChild(widget->clone(), child->getLocalZOrder());
        }
    }
}

/* LIFECYCLE */

void Widget::onEnter() {
    Node::onEnter();
    if (_touchEnabled) {
        registerListener();
    }
}

void Widget::onExit() {
    if (_listener) {
        Director::getInstance().getEventDispatcher().removeEventListener(_listener.get());
        _listener.reset();
    }
    // A touch in progress ends silently here, without CANCELED, and the widget re-enters with a
    // clean state.
    _touchClaimed = false;
    _touchActive = false;
    _highlighted = false;
    Node::onExit();
}

}  // namespace eng::ui
