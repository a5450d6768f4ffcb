// What the battle asks of the award centre: advance its awards on every unpaused frame, use an item of the bag on
// the hero, and let go of them at the end.
#pragma once

#include <string>

class AwardCenter {
public:
    virtual ~AwardCenter() = default;
    virtual void update(float dt) = 0;
    virtual void clear() = 0;
    // Applies the item (a potion) to the hero and takes one from its count.
    virtual void useItem(int id) = 0;
    // Books a dead enemy's award (coins and the like) for the level's end.
    virtual void addAward(const std::string& name, int count) = 0;
};

inline AwardCenter* g_awardCenter = nullptr;
