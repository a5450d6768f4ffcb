// The luck centre of luck levels: drops goods in baskets from the top of the screen, at intervals drawn from the
// level's time sections and picked by weight from its pool, plus one-off drops per stage by chance; a basket
// falling low enough is collected by itself.
#pragma once

#include <memory>
#include <string>

#include "engine/base/size.h"
#include "engine/base/vec2.h"
#include "morvix/value.h"

namespace eng {
class Node;
}

class LuckCenter {
public:
    static constexpr double kActionTime = 10.0;  // seconds a basket takes to fall
    static constexpr float kCollectBelow = 150.0f;

    void start();
    // The drops of one unpaused frame.
    void addLuckGoods(float dt);
    // The fall check: baskets low on the screen, or down on the HUD's lower bar, are collected.
    void luckGoodsUpdate(float dt);
    void clear();
    // A basket with the good's picture under a balloon of a random colour, anchored at its top centre.
    std::shared_ptr<eng::Node> getGoodSprite(const std::string& pictureName);
    // {width, height} of the baskets: the back's width and twice its height, the half-extent of a basket's tap area.
    morvix::Value getSPContentSize() const;
    // Hands the good of a basket to the award display and removes the basket; once, however it is reached.
    void collect(eng::Node* basket);
    // A tap (world coordinates) within a basket's size record of its point collects that basket.
    bool collectAt(const eng::Vec2& pos);

    float _randomLWidth = 0.0f;
    float _randomRWidth = 0.0f;
    int _luckStage = 0;
    double _luckStageElapse = 0.0;
    double _luckNextTime = 0.0;
    double _luckElapse = 0.0;
    int _luckSparseId = 0;
    morvix::Value _luckSparseData;

private:
    void nextSection();
    void timedDrop();
    void stageDrops();
    void drop(const morvix::Value& good);
    double drawInterval() const;

    eng::Size _basketSize;  // of the latest basket built
    // The top of the HUD's lower bar on the foreground layer (0 without a HUD): the bar lies over the world, so a
    // basket is collected when it reaches it rather than slipping out of sight behind it.
    float _barTop = 0.0f;
};

inline LuckCenter* g_luckCenter = nullptr;
