// What the battle director asks of the luck centre on luck levels: start, drop and move the falling goods on every
// unpaused frame, and let go of them at the end.
#pragma once

class LuckCenter {
public:
    virtual ~LuckCenter() = default;
    virtual void start() = 0;
    virtual void addLuckGoods(float dt) = 0;
    virtual void luckGoodsUpdate(float dt) = 0;
    virtual void clear() = 0;
};

inline LuckCenter* g_luckCenter = nullptr;
