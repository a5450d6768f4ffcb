// A tower that works in one grid direction (piercing, fan, punch, hook): it hands its skill the facing and the
// working switch, and turns its picture, drawn facing down, to the facing. A tower the level map places takes the
// map's facing and works from its creation; one the player builds waits for the facing chooser.
#pragma once

#include "app/game/object/directed.h"
#include "app/game/object/tower/tower_base.h"

namespace eng {
class Node;
}

class FacingSkill;

class DirectedTower : public TowerBase, public Directed {
public:
    static constexpr int kZorder = -10;

    /* FACING */
    void setDir(Direction dir) override;
    Direction getDir() const override { return _dir; }
    void setWork(bool work) override;

    Direction _dir = Direction::Left;

protected:
    // With the level map's record: its facing when it gives one, and the skill switched on when `work`.
    void takeMapFacing(const morvix::Value& data, bool work);
    // Left unless the map says otherwise, working at once when the map placed it, and turned to that facing.
    void faceAsPlaced(const morvix::Value& data);
    FacingSkill* facingSkill() const;
    // The node the facing turns: the skin's body, or for the fan its whole picture with the blade.
    virtual eng::Node* turnedNode() const;
};
