// The flame laser's beam: burns one enemy from the tower's muzzle, with a flame on the target and the tower's muzzle
// glow lit while it lasts.
#pragma once

#include "app/game/object/trap/laser_beam.h"

class FireLaserBullet : public LaserBeam {
public:
    static const Kind kKind;

    FireLaserBullet() : LaserBeam(kKind) {}
    void destroy() override;

    std::shared_ptr<eng::Sprite> _effect;

protected:
    void begin(Object& target) override;
    void place(const eng::Vec2& targetPoint, const eng::Vec2& towerPoint) override;
    void end(LaserAttack* skill, Object* target) override;
};
