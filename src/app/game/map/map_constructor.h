// The battle map's static picture, drawn once when the battle starts: flowing water under the whole screen with a
// shading mask over it, the road bricks, a pedestal on every special tower place and the level's decorations.
// After that it does no work per frame; only the devices that open a special tower place add pedestals later.
#pragma once

#include "app/game/config/garnish_img_config.h"
#include "engine/base/size.h"

namespace eng {
class Sprite;
}
struct MapPiece;
class GameLayer;

class MapConstructor {
public:
    // Picks the decoration pictures of the model's theme, so the battle model must exist.
    MapConstructor();

    /* BATTLE */
    // Once per battle, after the model has loaded the level and the world, background and background interface
    // layers exist.
    void start();
    void update(float) {}
    void clear() {}

    /* FLOORS */
    // The water and its mask.
    void setFirstFloor();
    // The bricks, the pedestals and the decorations.
    void setSecondFloor();
    void createGarnish();
    // A pedestal on cell no, for the caller to animate; the world layer owns it. Null when its picture is missing.
    eng::Sprite* addTowerXPlaceData(int no);

private:
    void createBricks();
    // Adds the piece's sprite to the world layer; null (the picture missing) when there is nothing to add.
    eng::Sprite* place(const MapPiece& piece);

    GameLayer* _gameLayer = nullptr;
    eng::Size _mapSize;
    float _uvWidth = 0.0f;
    float _uvHeight = 0.0f;
    const GarnishImages& _garnishImg;
};

inline MapConstructor* g_mapConstructor = nullptr;
