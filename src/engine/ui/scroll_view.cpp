/*
 * Moves one inner container behind a clipped view and reports the movement to a single listener.
 * Drags, timed scrolls, coasting and jumps end in moveInnerTo, which sends the movement events,
 * and reportEdges then checks for arrival at a bound. On release, onDragReleased chooses between a
 * spring back and inertia, and update advances either one over the following frames.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/action/easing.h"
#include "engine/core/director.h"
#include "engine/core/touch.h"

namespace eng::ui {

namespace {

// How far a finger moves before a touch becomes a drag (and a button under it is let go).
constexpr float DRAG_THRESHOLD = 8.0f;
// Past an edge the content follows the finger at half speed.
constexpr float EDGE_RESISTANCE = 0.5f;
// Inertia loses about 99 % of its speed per second.
constexpr float INERTIA_DECAY = 4.6f;
// In units per second. A release at 600 decays to this in about one second, ln(120) / 4.6.
constexpr float INERTIA_STOP_SPEED = 5.0f;
// A finger held still this long before lifting leaves no flick.
constexpr double FLICK_WINDOW = 0.1;
constexpr float BOUNCE_BACK_TIME = 0.3f;

}  // namespace

ScrollView::ScrollView() : _inner(Node::create<Layout>()) {
    setTouchEnabled(true);
    setClippingEnabled(true);
    _inner->setAnchorPoint({0.0f, 0.0f});
    addChild(_inner);
}

/* CONTENT */

const Size& ScrollView::getInnerContainerSize() const {
    return _inner->getContentSize();
}
const Vec2& ScrollView::getInnerContainerPosition() const {
    return _inner->getPosition();
}

// Positions count from the bottom, so growth is subtracted from y to hold the top still. In a 100
// high view, content growing from 100 to 300 moves y from 0 to -200, which is again the top. No
// edge event is sent from here.
void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    const Size fitted{std::max(size.width, view.width), std::max(size.height, view.height)};
    const float oldHeight = _inner->getContentSize().height;
    const Vec2 old = _inner->getPosition();
    _inner->setContentSize(fitted);
    moveInnerTo(clampToBounds({old.x, old.y - (fitted.height - oldHeight)}));
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    const Vec2 before = _inner->getPosition();
    moveInnerTo(position);
    reportEdges(before);
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    setInnerContainerSize(_inner->getContentSize());
}

// The upper bound is 0 on both axes. A view of 100 over content of 300 gives -200; content that
// fits gives 0, leaving a single allowed position.
Vec2 ScrollView::minPosition() const {
    const Size& view = getContentSize();
    const Size& inner = _inner->getContentSize();
    return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)};
}

Vec2 ScrollView::clampToBounds(const Vec2& position) const {
    const Vec2 low = minPosition();
    return {std::clamp(position.x, low.x, 0.0f), std::clamp(position.y, low.y, 0.0f)};
}

Vec2 ScrollView::axisMask() const {
    // Content that fits the view on an axis does not move along it: sizing the content to the view is how a
    // view is kept still.
    const Vec2 low = minPosition();
    const float x =
        low.x < 0.0f && (_direction == Direction::HORIZONTAL || _direction == Direction::BOTH) ? 1.0f : 0.0f;
    const float y = low.y < 0.0f && (_direction == Direction::VERTICAL || _direction == Direction::BOTH) ? 1.0f : 0.0f;
    return {x, y};
}

void ScrollView::emit(EventType type) {
    if (_onEvent) {
        _onEvent(this, type);
    }
}

// Does not clamp, because a bouncing drag has to pass the edge; callers clamp where they need to.
// An unchanged position sends no events.
void ScrollView::moveInnerTo(const Vec2& position) {
    if (position == _inner->getPosition()) {
        return;
    }
    _inner->setPosition(position);
    emit(EventType::SCROLLING);
    emit(EventType::CONTAINER_MOVED);
}

// `before` must be read ahead of the move, since an edge is reported on arrival and not while
// resting there. Exact comparison works because clampToBounds returns the edge value itself. Where
// the content fits, both bounds are 0, so coming back to 0 reports both ends.
void ScrollView::reportEdges(const Vec2& before) {
    const Vec2 now = _inner->getPosition();
    const Vec2 low = minPosition();
    const auto reached = [](float from, float to, float edge) { return from != to && to == edge; };
    if (reached(before.y, now.y, low.y)) emit(EventType::SCROLL_TO_TOP);
    if (reached(before.y, now.y, 0.0f)) emit(EventType::SCROLL_TO_BOTTOM);
    if (reached(before.x, now.x, 0.0f)) emit(EventType::SCROLL_TO_LEFT);
    if (reached(before.x, now.x, low.x)) emit(EventType::SCROLL_TO_RIGHT);
}

void ScrollView::moveContent(const Vec2& delta, bool resist) {
    const Vec2 mask = axisMask();
    Vec2 step{delta.x * mask.x, delta.y * mask.y};
    const Vec2 current = _inner->getPosition();
    if (resist && _bounce) {
        // An in-bounds value comes back from the clamp unchanged, so a difference means the step
        // would end outside. The whole step is then halved: from y = 0, a delta of 10 moves the
        // content to 5.
        const Vec2 inBounds = clampToBounds(current + step);
        if (inBounds.x != current.x + step.x) step.x *= EDGE_RESISTANCE;
        if (inBounds.y != current.y + step.y) step.y *= EDGE_RESISTANCE;
    }
    Vec2 target = current + step;
    if (!_bounce) {
        target = clampToBounds(target);
    }
    moveInnerTo(target);
    reportEdges(current);
}

/* ITEMS */

void ScrollView::insertItem(const std::shared_ptr<Widget>& item, std::size_t index) {
    index = std::min(index, _items.size());
    _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(index), item);
    _inner->addChild(item);
    layoutItems();
}

void ScrollView::removeItemAt(std::size_t index) {
    if (index >= _items.size()) {
        return;
    }
    // The entry in _items keeps the widget alive during removeChild, so it is erased afterwards.
    _inner->removeChild(_items[index].get());
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
    layoutItems();
}

void ScrollView::removeItems() {
    for (const auto& item : _items) {
        _inner->removeChild(item.get());
    }
    _items.clear();
    layoutItems();
}

/* TIMED SCROLLS */

void ScrollView::startAutoScroll(const Vec2& target, float time, bool attenuated) {
    _coasting = false;
    // Jumps return early: they send no AUTOSCROLL_ENDED, and update never divides by a zero
    // duration.
    if (time <= 0.0f) {
        _autoScrolling = false;
        setInnerContainerPosition(target);
        return;
    }
    _autoScrolling = true;
    _autoAttenuated = attenuated;
    _autoFrom = _inner->getPosition();
    _autoTo = target;
    _autoDuration = time;
    _autoElapsed = 0.0f;
}

// The top is the lowest y, so the percentage runs from `low` up to 0: with low = -200, 25 gives
// -200 + 50 = -150.
void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
    const float low = minPosition().y;
    const float y = low - low * std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    startAutoScroll({_inner->getPositionX(), y}, time, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
    const float x = minPosition().x * std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    startAutoScroll({x, _inner->getPositionY()}, time, attenuated);
}

void ScrollView::scrollToPercentBothDirection(const Vec2& percent, float time, bool attenuated) {
    const Vec2 low = minPosition();
    const Vec2 p{std::clamp(percent.x, 0.0f, 100.0f) / 100.0f, std::clamp(percent.y, 0.0f, 100.0f) / 100.0f};
    startAutoScroll({low.x * p.x, low.y - low.y * p.y}, time, attenuated);
}

void ScrollView::stopAutoScroll() {
    _autoScrolling = false;
    _coasting = false;
}

/* TOUCH */

bool ScrollView::handleTouch(TouchEventType type, const Touch& touch) {
    if (_direction == Direction::NONE || !isEnabled()) {
        return false;
    }
    const double now = Director::getInstance().getTotalTime();
    switch (type) {
        // Returning false leaves the touch with the widget under the finger until the drag
        // threshold is passed. Stopping the scroll lets a finger catch moving content.
        case TouchEventType::BEGAN:
            _touchDown = true;
            _dragging = false;
            _touchStart = touch.getLocation();
            _velocity = {};
            _lastMoveTime = now;
            stopAutoScroll();
            return false;
        case TouchEventType::MOVED: {
            if (!_touchDown) {
                return false;
            }
            // Only movement along a scrollable axis counts, so a sideways swipe on a vertical view
            // does not start a drag.
            const Vec2 mask = axisMask();
            const Vec2 moved = touch.getLocation() - _touchStart;
            if (!_dragging && Vec2{moved.x * mask.x, moved.y * mask.y}.length() > DRAG_THRESHOLD) {
                _dragging = true;
                emit(EventType::SCROLLING_BEGAN);
            }
            if (_dragging) {
                const Vec2 delta = touch.getDelta();
                // The floor keeps dt above zero when two moves share a time stamp. The newest move
                // weighs 0.7 and the past 0.3, which smooths jitter: from rest, a delta of 10 over
                // 0.02 s gives 350 per second.
                const float dt = static_cast<float>(std::max(now - _lastMoveTime, 1.0 / 120.0));
                _velocity = _velocity * 0.3f + Vec2{delta.x * mask.x, delta.y * mask.y} * (0.7f / dt);
                _lastMoveTime = now;
                moveContent(delta, true);
            }
            return _dragging;
        }
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            if (!_touchDown) {
                return false;
            }
            _touchDown = false;
            if (now - _lastMoveTime > FLICK_WINDOW) {
                _velocity = {};
            }
            if (_dragging) {
                _dragging = false;
                onDragReleased();
                emit(EventType::SCROLLING_ENDED);
            }
            return false;
    }
    return false;
}

void ScrollView::onDragReleased() {
    const Vec2 position = _inner->getPosition();
    const Vec2 inBounds = clampToBounds(position);
    // Out of bounds, the spring back wins and the release speed is ignored.
    if (inBounds != position) {
        startAutoScroll(inBounds, BOUNCE_BACK_TIME, true);
        return;
    }
    _coasting = _inertia && _velocity.length() > INERTIA_STOP_SPEED;
}

void ScrollView::onTouch(TouchEventType type, const Touch& touch) {
    Layout::onTouch(type, touch);
    handleTouch(type, touch);
}

bool ScrollView::interceptTouch(TouchEventType type, Widget& sender, const Touch& touch) {
    Layout::interceptTouch(type, sender, touch);
    return handleTouch(type, touch);
}

/* FRAME */

void ScrollView::onEnter() {
    Layout::onEnter();
    scheduleUpdate();
}

void ScrollView::update(float dt) {
    if (_autoScrolling) {
        _autoElapsed += dt;
        const float t = std::min(1.0f, _autoElapsed / _autoDuration);
        const float eased = _autoAttenuated ? easing::quadOut(t, 0.0f) : t;
        const Vec2 before = _inner->getPosition();
        moveInnerTo(_autoFrom + (_autoTo - _autoFrom) * eased);
        reportEdges(before);
        if (t >= 1.0f) {
            _autoScrolling = false;
            emit(EventType::AUTOSCROLL_ENDED);
        }
        return;
    }
    if (!_coasting) {
        return;
    }
    const Vec2 before = _inner->getPosition();
    const Vec2 next = before + _velocity * dt;
    // The exponential ties the loss to elapsed time and not to the number of frames.
    _velocity *= std::exp(-INERTIA_DECAY * dt);
    const Vec2 inBounds = clampToBounds(next);
    // Coasting stops exactly on the edge. A y above the bound has passed 0, the bottom; a y below
    // it has passed the top.
    if (inBounds != next) {
        _coasting = false;
        moveInnerTo(inBounds);
        reportEdges(before);
        if (_bounce) {
            if (inBounds.y != next.y) emit(next.y > inBounds.y ? EventType::BOUNCE_BOTTOM : EventType::BOUNCE_TOP);
            if (inBounds.x != next.x) emit(next.x > inBounds.x ? EventType::BOUNCE_LEFT : EventType::BOUNCE_RIGHT);
        }
        return;
    }
    moveInnerTo(next);
    _coasting = _velocity.length() > INERTIA_STOP_SPEED;
}

/* CLONING */

void ScrollView::copyScrollSettings(ScrollView& to) const {
    copyLayoutLook(to);
    to.setDirection(_direction);
    to.setBounceEnabled(_bounce);
    to.setInertiaScrollEnabled(_inertia);
    // Order matters from here: the inner size is raised to at least the view's, and setting it
    // shifts and clamps the position, which therefore comes last.
    to.setContentSize(getContentSize());
    to.setInnerContainerSize(getInnerContainerSize());
    to.setInnerContainerPosition(getInnerContainerPosition());
}

void ScrollView::cloneChildren(Widget& copy) const {
    // The copy's constructor has already made an inner container, so only the children are cloned
    // into it. The cast is unchecked: `copy` must be a ScrollView.
    cloneChildrenOf(*_inner, *static_cast<ScrollView&>(copy).getInnerContainer());
}

std::shared_ptr<Widget> ScrollView::createCloneInstance() const {
    auto copy = Node::create<ScrollView>();
    copyScrollSettings(*copy);
    return copy;
}

}  // namespace eng::ui
