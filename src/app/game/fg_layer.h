// The battle's foreground layer, over every object of the world layer: the hero's destination marker, the tip
// that darkens the map around the free places while a tower is dragged, and the overlays that move with the map.
#pragma once

#include <memory>

#include "engine/base/vec2.h"
#include "engine/scene/layer.h"

namespace eng {
class Sprite;
}

class FgLayer : public eng::Layer {
public:
    // The world layer must be linked in the battle model: the marker is placed there.
    FgLayer();
    std::string_view getClassName() const override { return "FgLayer"; }

    /* DESTINATION MARKER */
    void setPlayerDest(const eng::Vec2& pos);
    void setPlayerDestShow(bool show);
    eng::Vec2 getPlayerDest() const;

    /* BUILD TIP */
    // idx 1 for the special towers (ids 100 to 199), whose places differ; 0 for the others.
    void showBuildTowerTip(int idx = 0);
    void hideBuildTowerTip();

    std::shared_ptr<eng::Sprite> _playerDestSp;
    bool _isShowBuildTowerTip = false;
    std::shared_ptr<eng::Node> _BuildTowerTipNode;
};
