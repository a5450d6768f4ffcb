// The frost laser's beam: holds one enemy, damages it and puts the frost slow on it, which the speed rule applies
// once however many frost beams hold the enemy. The frost skill may move a beam to another enemy.
#pragma once

#include "app/game/object/trap/laser_beam.h"

class FrozenLaserBullet : public LaserBeam {
public:
    static const Kind kKind;

    FrozenLaserBullet() : LaserBeam(kKind) {}
    void destroy() override;

    // Moves the beam, with its slow and its share of the frost count, to another enemy.
    void changeTarget(Object& enemy);
    // The enemy's frost record with one beam more or fewer; a beam joining sets the slow to its own.
    static void holdFrost(Object& enemy, int beams, double slow);

    double _offsetY = 0.1;
    std::shared_ptr<eng::Sprite> _effect;   // the frost mark at the target
    std::shared_ptr<eng::Sprite> _teffect;  // the glow at the tower

protected:
    void begin(Object& target) override;
    void place(const eng::Vec2& targetPoint, const eng::Vec2& towerPoint) override;
    void end(LaserAttack* skill, Object* target) override;
};
