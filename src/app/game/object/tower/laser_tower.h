// What the two laser towers share: a picture on a pedestal that turns about its centre toward the target of its
// beams, which write the aim as the beam's rotation, clockwise from +y.
#pragma once

#include "app/game/object/tower/tower_base.h"

class LaserTower : public TowerBase {
public:
    static constexpr int kZorder = -10;

    // `turn` is the picture's rotation at aim 0; `skill` the laser skill's class.
    LaserTower(float turn, const char* skill) : _turn(turn), _skillClass(skill) {}

    void init(const morvix::Value& data) override;
    void rotate();

private:
    float _turn;
    const char* _skillClass;
};
