// The plank bridge: no skill; it turns its cell into passable road and opens tower places on the empty neighbour
// cells. Undone, it gives the cell back its road value and closes the places it opened that hold no tower.
#pragma once

#include <vector>

#include "app/game/object/tower/tower_base.h"

class BridgeTa : public TowerBase {
public:
    void init(const morvix::Value& data) override;
    // Enemies standing on the plank when it goes fall into the sea, as off any road; the hero is left where it
    // stands and walks on from there.
    void die() override;

    void addTaSpace();

    int _prevPathData = -1;          // the cell's road value before the plank
    std::vector<int> _openedPlaces;  // neighbours whose place kind the plank changed
};
