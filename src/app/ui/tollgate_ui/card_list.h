// Fills a scrolling list from the card laid out in it: that card is the first, copies of it follow one pitch
// apart (to the right in a horizontal list, downwards in a vertical one), and the list's content is made to
// hold them all, so a list shows as many cards as the data has.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/base/rect.h"

namespace eng {
class Node;
namespace ui {
class ScrollView;
class Widget;
}  // namespace ui
}  // namespace eng

namespace card_list {

// `count` cards tagged 1 to count, the template first; the copies are made before anything is added to the
// template by code, and carry no callbacks. Nothing when count is 0 (the template is then hidden).
std::vector<std::shared_ptr<eng::ui::Widget>> fill(eng::ui::ScrollView& list, eng::ui::Widget& card, std::size_t count,
                                                   float gap);

// The box `list` covers on the screen, in the space of `holder` (the node that frames it, which holds its edge
// masks).
eng::Rect boxIn(const eng::Node& holder, const eng::Node& list);

}  // namespace card_list
