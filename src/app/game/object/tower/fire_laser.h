// The flame laser tower; its picture's barrel points down, and its muzzle glows while a flame beam burns.
#pragma once

#include <memory>

#include "app/game/object/tower/laser_tower.h"

namespace eng {
class Sprite;
}

class FireLaser : public LaserTower {
public:
    FireLaser() : LaserTower(180.0f, "FireLaserAttack") {}
    void init(const morvix::Value& data) override;
    void destroy() override;
    void showGlow(bool shown);

    std::shared_ptr<eng::Sprite> _teffect;
};
