// The draw order of the world layer's children: the background and foreground layers, floor pieces, and every
// object standing on the map, drawn over the ones higher up the screen.
#pragma once

#include "app/game/other/support_function.h"
#include "engine/base/vec2.h"

class ZorderCenter {
public:
    static constexpr int kBgZorder = -1000000;
    static constexpr int kFgZorder = 10000;
    static constexpr int kBrickZorder = -1000;

    // Takes the visible screen height of the director, which must be set up.
    ZorderCenter();
    explicit ZorderCenter(float screenHeight) : _screenHeight(screenHeight) {}

    void start(const GridNum& wh) { _gridNum = wh; }
    void clear() {}

    // Lower on the screen is nearer the viewer; h lifts an object over its neighbours at the same height.
    int getZorder(float y, float h = 0.0f) const { return static_cast<int>(_screenHeight - y + h); }
    static int getBgzorder() { return kBgZorder; }
    static int getFgzorder() { return kFgZorder; }
    static int getBrickZorder() { return kBrickZorder; }

    eng::Vec2 _brickOffset;
    GridNum _gridNum;

private:
    float _screenHeight;
};

inline ZorderCenter* g_zorderCenter = nullptr;
