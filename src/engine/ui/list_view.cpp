/*
 * Lays item widgets out in a row or column inside the scroll view's inner container. layoutItems
 * first adds up the length and sizes the container, then places the items; margin and size changes
 * run it again.
 */
#include "engine/ui/list_view.h"

#include <algorithm>

namespace eng::ui {

int ListView::getIndex(const Widget* item) const {
    const auto it = std::find_if(items().begin(), items().end(), [&](const auto& i) { return i.get() == item; });
    return it == items().end() ? -1 : static_cast<int>(it - items().begin());
}

void ListView::setItemsMargin(float margin) {
    _margin = margin;
    doLayout();
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    layoutItems();
}

void ListView::layoutItems() {
    const bool horizontal = getDirection() == Direction::HORIZONTAL;
    float length = 0.0f;
    for (std::size_t i = 0; i < items().size(); ++i) {
        const Size& size = items()[i]->getContentSize();
        // The margin counts only between items: three of height 50 with margin 10 need 170.
        length += (horizontal ? size.width : size.height) + (i > 0 ? _margin : 0.0f);
    }
    const Size& view = getContentSize();
    setInnerContainerSize(horizontal ? Size{length, view.height} : Size{view.width, length});
    const Size& inner = getInnerContainerSize();
    // Horizontal lists run from the left edge, vertical ones down from the top edge.
    float cursor = horizontal ? 0.0f : inner.height;
    for (const auto& item : items()) {
        const Size& size = item->getContentSize();
        // A position refers to the item's anchor point, so the anchor's offset is added to the
        // item's lower-left corner.
        const Vec2 anchor = item->getAnchorPoint();
        if (horizontal) {
            item->setPosition(cursor + anchor.x * size.width, anchor.y * size.height);
            cursor += size.width + _margin;
        } else {
            // Lowered before placing, since the cursor marks the item's top edge. In a container
            // 170 high, three items of 50 with margin 10 get lower edges at 120, 60 and 0.
            cursor -= size.height;
            item->setPosition(anchor.x * size.width, cursor + anchor.y * size.height);
            cursor -= _margin;
        }
    }
}

void ListView::cloneChildren(Widget& copy) const {
    // The cast relies on the copy being a ListView, as createCloneInstance makes it.
    auto& list = static_cast<ListView&>(copy);
    for (const auto& item : items()) {
        list.pushBackCustomItem(item->clone());
    }
}

std::shared_ptr<Widget> ListView::createCloneInstance() const {
    auto copy = Node::create<ListView>();
    copyScrollSettings(*copy);
    // Set directly, as the new copy has no items to lay out yet.
    copy->_margin = _margin;
    return copy;
}

}  // namespace eng::ui
