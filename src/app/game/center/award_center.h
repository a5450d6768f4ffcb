// What the battle director asks of the award centre: advance its awards on every unpaused frame and let go of them
// at the end.
#pragma once

class AwardCenter {
public:
    virtual ~AwardCenter() = default;
    virtual void update(float dt) = 0;
    virtual void clear() = 0;
};

inline AwardCenter* g_awardCenter = nullptr;
