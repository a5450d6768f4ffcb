// The hero of every level: its skin at the level's start point, its hit points (a level may start it lower), the
// cell it stands on, and the end its death brings to the battle.
#pragma once

#include "app/game/object/actor/actor.h"

class TestPlayer : public Actor {
public:
    /* LIFE CYCLE */
    void init(const morvix::Value& data) override;
    void update(float dt) override;
    // The hero stays in the registry so a revival can resume it; the battle is won or lost by the level's rule.
    void die() override;
    // Its node goes with the world layer when the battle ends.
    void clear() override {}

    // _isLive stays set after the hero's death so its body keeps showing; _hasLive tells whether it lives.
    bool _hasLive = true;
    int _posNo = 0;
    // The level's own hit points where it sets them, else the dress's: what "full" means on this level.
    double _fullHp = 0.0;

private:
    eng::Vec2 startPoint() const;
};
