// The cell tables of one level's map, worked out from its layout and recipe: roads, build places, objects.
#pragma once

#include <vector>

#include "recipe.h"

namespace levelgen {

struct Garnish {
    int id = 0;
    Cell at;
    bool flipX = false;
};

struct MapPlan {
    Grid grid;
    std::vector<int> path;  // by cell number - 1: -1 no road, 1 passable, 0 closed road
    std::vector<int> tab;   // by cell number - 1: -1 nothing, 1 road, 2 tower place, 3 trap place, 4 special place
    std::vector<Cell> spawns;
    Cell hero;
    std::vector<Device> devices;
    std::vector<Box> boxes;
    std::vector<Placed> towers;
    std::vector<Placed> traps;
    std::vector<Garnish> garnish;

    int& pathAt(Cell c) { return path[grid.number(c) - 1]; }
    int pathAt(Cell c) const { return path[grid.number(c) - 1]; }
    int& tabAt(Cell c) { return tab[grid.number(c) - 1]; }
    int tabAt(Cell c) const { return tab[grid.number(c) - 1]; }
};

// Throws std::runtime_error when the recipe puts something outside the map or off the road it needs.
MapPlan planMap(const Layout& layout, const Level& level);

}  // namespace levelgen
