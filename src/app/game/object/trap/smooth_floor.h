// The ice: one to three cells in a line on which running enemies slide on. It spreads from its own cell to the
// free trap places beside it in its row, or else above and below it.
#pragma once

#include <memory>
#include <vector>

#include "app/game/object/trap/trap_base.h"

class SmoothFloor : public TrapBase {
public:
    void construct(Object* owner, const morvix::Value& args) override;
    void update(float dt) override;
    void die() override;
    void clear() override;

    std::vector<int> _nos;  // the covered cells, its own first

private:
    // The neighbours the ice spreads to: both sides of the row first, else the cells above and below. A neighbour
    // beyond the map's edge is no neighbour, so the ice never wraps round to another row.
    std::vector<int> spreadCells() const;
    // Of a cell on the map.
    static bool isFreeTrapPlace(int no);
    void showTile(int no);
    void removeTiles();

    std::vector<std::shared_ptr<eng::Node>> _tiles;  // the neighbours' tiles, on the world layer
};
