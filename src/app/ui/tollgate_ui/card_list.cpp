/*
 * Multiplies a laid-out card into a row or column, and measures the area a list covers in another
 * node's space. fill reads the template's place before it resizes the content, then clones, and
 * positions and tags all the cards in one last pass.
 */
#include "app/ui/tollgate_ui/card_list.h"

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace card_list {

std::vector<std::shared_ptr<eng::ui::Widget>> fill(eng::ui::ScrollView& list, eng::ui::Widget& card, std::size_t count,
                                                   float gap) {
    std::vector<std::shared_ptr<eng::ui::Widget>> cards;
    eng::Node* content = card.getParent();
    if (count == 0 || content == nullptr) {
        card.setVisible(false);
        return cards;
    }
    const bool across = list.getDirection() == eng::ui::ScrollView::Direction::HORIZONTAL;
    const eng::Size& size = card.getContentSize();
    const float pitch = (across ? size.width : size.height) + gap;
    const float length = static_cast<float>(count) * pitch;
    const eng::Size inner = list.getInnerContainerSize();
    // The card keeps its distance from the content's top (or left) edge as the content grows.
    const float fromTop = inner.height - card.getPositionY();
    list.setInnerContainerSize(across ? eng::Size{length, inner.height} : eng::Size{inner.width, length});
    // The height is read back from the list, not taken from length. For three cards 100 high with
    // a gap of 20 the length is 360; a card at 450 in content 500 high lies 50 from the top, so
    // the cards land at 310, 190 and 70.
    const eng::Vec2 first{card.getPositionX(), list.getInnerContainerSize().height - fromTop};

    cards.push_back(std::static_pointer_cast<eng::ui::Widget>(card.shared_from_this()));
    for (std::size_t n = 1; n < count; ++n) {
        std::shared_ptr<eng::ui::Widget> copy = card.clone();
        content->addChild(copy, card.getLocalZOrder());
        cards.push_back(std::move(copy));
    }
    for (std::size_t n = 0; n < count; ++n) {
        const float step = static_cast<float>(n) * pitch;
        cards[n]->setPosition(across ? eng::Vec2{first.x + step, first.y} : eng::Vec2{first.x, first.y - step});
        cards[n]->setTag(static_cast<int>(n) + 1);
    }
    return cards;
}

// Converts two opposite corners through world space, which gives the true box as long as the
// holder is not rotated against the screen.
eng::Rect boxIn(const eng::Node& holder, const eng::Node& list) {
    const eng::Rect box = list.getWorldBoundingBox();
    const eng::Vec2 bottomLeft = holder.convertToNodeSpace({box.getMinX(), box.getMinY()});
    const eng::Vec2 topRight = holder.convertToNodeSpace({box.getMaxX(), box.getMaxY()});
    return {bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

}  // namespace card_list
