/*
 * Lays pages side by side in the inherited inner container and moves it by whole page widths.
 * Adding, removing or resizing leads to layoutItems, which places everything again around
 * _current. A released drag picks a target page and goes through scrollToPage, and update reports
 * the turn once the timed scroll has stopped.
 */
#include "engine/ui/page_view.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

namespace {

// A drag of a quarter page, or a flick, turns the page.
constexpr float TURN_FRACTION = 0.25f;
constexpr float FLICK_SPEED = 600.0f;
constexpr float TURN_TIME = 0.3f;

}  // namespace

PageView::PageView() {
    setDirection(Direction::HORIZONTAL);
    setInertiaScrollEnabled(false);
}

float PageView::pageX(std::size_t index) const {
    return -static_cast<float>(index) * getContentSize().width;
}

void PageView::layoutItems() {
    const auto& pages = items();
    if (!pages.empty()) {
        // The empty case is split off because size() - 1 would wrap around.
        _current = std::min(_current, pages.size() - 1);
    } else {
        _current = 0;
    }
    const Size& view = getContentSize();
    setInnerContainerSize({view.width * static_cast<float>(std::max<std::size_t>(1, pages.size())), view.height});
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i]->setContentSize(view);
        const Vec2 anchor = pages[i]->getAnchorPoint();
        // The anchor is added so that the page's left edge lands on its slot: page 1, 320 wide
        // with anchor 0.5, sits at 480 and starts at 320.
        pages[i]->setPosition(view.width * (static_cast<float>(i) + anchor.x), view.height * anchor.y);
    }
    setInnerContainerPosition({pageX(_current), 0.0f});
}

void PageView::onSizeChanged() {
    ScrollView::onSizeChanged();
    layoutItems();
}

void PageView::setCurrentPageIndex(std::size_t index) {
    if (items().empty()) {
        return;
    }
    _current = std::min(index, items().size() - 1);
    stopAutoScroll();
    setInnerContainerPosition({pageX(_current), 0.0f});
}

void PageView::scrollToPage(std::size_t index, float time) {
    if (items().empty()) {
        return;
    }
    // The index changes at once, before the animation has run.
    _current = std::min(index, items().size() - 1);
    _turning = true;
    startAutoScroll({pageX(_current), 0.0f}, time, true);
    if (time <= 0.0f) {
        update(0.0f);
    }
}

void PageView::onDragReleased() {
    const float width = getContentSize().width;
    if (items().empty() || width <= 0.0f) {
        return;
    }
    const float offset = getInnerContainerPosition().x - pageX(_current);
    const float speed = getReleaseVelocity().x;
    std::size_t target = _current;
    // Dragging left makes the offset negative. At width 320, an offset of -81 turns to the next
    // page and -79 needs a flick; otherwise the target stays and the page springs back.
    if ((offset < -width * TURN_FRACTION || speed < -FLICK_SPEED) && _current + 1 < items().size()) {
        ++target;
    } else if ((offset > width * TURN_FRACTION || speed > FLICK_SPEED) && _current > 0) {
        --target;
    }
    scrollToPage(target, TURN_TIME);
}

void PageView::update(float dt) {
    ScrollView::update(dt);
    if (_turning && !isAutoScrolling()) {
        // Cleared before the callback, so that a scrollToPage made inside it is not lost.
        _turning = false;
        if (_onPage) {
            _onPage(this, EventType::TURNING);
        }
    }
}

void PageView::cloneChildren(Widget& copy) const {
    auto& pager = static_cast<PageView&>(copy);
    for (const auto& page : items()) {
        // addPage also registers the clone in items(), which the layout and the index limit depend
        // on.
        pager.addPage(page->clone());
    }
    pager.setCurrentPageIndex(_current);
}

std::shared_ptr<Widget> PageView::createCloneInstance() const {
    auto copy = Node::create<PageView>();
    copyScrollSettings(*copy);
    return copy;
}

}  // namespace eng::ui
