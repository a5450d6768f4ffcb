// The award centre: turns coin awards into battle money and applies the items used at once from the bag.
#pragma once

#include <string_view>

class AwardCenter {
public:
    virtual ~AwardCenter() = default;
    // Only "coin" has an effect.
    virtual void addAward(std::string_view name, int count);
    // Applies the item (the speed potion) to the hero and takes one from the bag.
    virtual void useItem(int id);
    virtual void update(float) {}
    virtual void clear() {}
};

inline AwardCenter* g_awardCenter = nullptr;
