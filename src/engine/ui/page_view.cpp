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

void PageView::addPage(const std::shared_ptr<Widget>& page) {
    insertPage(page, _pages.size());
}

void PageView::insertPage(const std::shared_ptr<Widget>& page, std::size_t index) {
    index = std::min(index, _pages.size());
    _pages.insert(_pages.begin() + static_cast<std::ptrdiff_t>(index), page);
    getInnerContainer()->addChild(page);
    layoutPages();
}

void PageView::removePageAtIndex(std::size_t index) {
    if (index >= _pages.size()) {
        return;
    }
    getInnerContainer()->removeChild(_pages[index].get());
    _pages.erase(_pages.begin() + static_cast<std::ptrdiff_t>(index));
    _current = std::min(_current, _pages.empty() ? 0 : _pages.size() - 1);
    layoutPages();
}

void PageView::removeAllPages() {
    for (const auto& page : _pages) {
        getInnerContainer()->removeChild(page.get());
    }
    _pages.clear();
    _current = 0;
    layoutPages();
}

float PageView::pageX(std::size_t index) const {
    return -static_cast<float>(index) * getContentSize().width;
}

void PageView::layoutPages() {
    const Size& view = getContentSize();
    setInnerContainerSize({view.width * static_cast<float>(std::max<std::size_t>(1, _pages.size())), view.height});
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        _pages[i]->setContentSize(view);
        const Vec2 anchor = _pages[i]->getAnchorPoint();
        _pages[i]->setPosition(view.width * (static_cast<float>(i) + anchor.x), view.height * anchor.y);
    }
    setInnerContainerPosition({pageX(_current), 0.0f});
}

void PageView::onSizeChanged() {
    ScrollView::onSizeChanged();
    layoutPages();
}

void PageView::setCurrentPageIndex(std::size_t index) {
    if (_pages.empty()) {
        return;
    }
    _current = std::min(index, _pages.size() - 1);
    stopAutoScroll();
    setInnerContainerPosition({pageX(_current), 0.0f});
}

void PageView::scrollToPage(std::size_t index, float time) {
    if (_pages.empty()) {
        return;
    }
    _current = std::min(index, _pages.size() - 1);
    _turning = true;
    startAutoScroll({pageX(_current), 0.0f}, time, true);
    if (time <= 0.0f) {
        update(0.0f);
    }
}

void PageView::onDragReleased() {
    const float width = getContentSize().width;
    if (_pages.empty() || width <= 0.0f) {
        return;
    }
    const float offset = getInnerContainerPosition().x - pageX(_current);
    const float speed = getReleaseVelocity().x;
    std::size_t target = _current;
    if ((offset < -width * TURN_FRACTION || speed < -FLICK_SPEED) && _current + 1 < _pages.size()) {
        ++target;
    } else if ((offset > width * TURN_FRACTION || speed > FLICK_SPEED) && _current > 0) {
        --target;
    }
    scrollToPage(target, TURN_TIME);
}

void PageView::update(float dt) {
    ScrollView::update(dt);
    if (_turning && !isAutoScrolling()) {
        _turning = false;
        if (_onPage) {
            _onPage(this, EventType::TURNING);
        }
    }
}

void PageView::cloneChildren(Widget& copy) const {
    auto& pager = static_cast<PageView&>(copy);
    for (const auto& page : _pages) {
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
