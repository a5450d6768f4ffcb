// The map cells the actors' states look at: the cell an actor stands on and whether a cell is road.
#pragma once

class Object;

namespace battle_cells {

int cellOf(const Object& actor);
// Passable road of the battle's path table; cells off the map are not.
bool onRoad(int no);

}  // namespace battle_cells
