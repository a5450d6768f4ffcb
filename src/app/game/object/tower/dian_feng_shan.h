// The fan: blows along the strip in front of it from the moment it stands, its blade spinning; the facing chooser
// only turns it.
#pragma once

#include <memory>

#include "app/game/object/tower/directed_tower.h"

namespace eng {
class Sprite;
}

class DianFengShan : public DirectedTower {
public:
    void init(const morvix::Value& data) override;
    void destroy() override;
    bool hasWork() const override { return false; }

    std::shared_ptr<eng::Sprite> _blade;

protected:
    eng::Node* turnedNode() const override;
};
