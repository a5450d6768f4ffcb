// The reward fly of the menus: a goods icon with a plus and the count beside it, which rises, waits and fades
// out, so the player sees what a claim has just granted. It only shows: the goods are granted before it starts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace eng {
class Node;
}

namespace award_fly {

struct Look {
    float iconScale = 1.0f;
    float gap = 0.0f;         // between the icon and the plus, and between the plus and the count
    float countRaise = 0.0f;  // of the count above the icon's middle
};

// The icon of the goods with the plus and the count as its children; an empty node stands in for a goods id
// without an icon.
std::shared_ptr<eng::Node> make(int goodsId, std::int64_t count, const Look& look);

// Rises 300 in 0.6 s (then `afterRise` runs), waits 0.2 s, fades to opacity 20 in 0.2 s, `atEnd` runs and the
// icon goes with its plus and count, 1.0 s after the start; the plus and the count start fading at 0.8 s.
void fly(eng::Node& icon, std::function<void()> afterRise = {}, std::function<void()> atEnd = {});

}  // namespace award_fly
