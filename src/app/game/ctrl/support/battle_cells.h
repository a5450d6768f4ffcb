// The map cells the actors' states look at: the cell an actor stands on, whether a cell is road, the unit step
// of a direction, and the enemies near a cell that lose sight of a hero who left it.
#pragma once

#include "app/game/other/enum.h"
#include "engine/base/vec2.h"

class Object;

namespace battle_cells {

int cellOf(const Object& actor);
// Passable road of the battle's path table; cells off the map are not.
bool onRoad(int no);
// Right +x, Up +y, Left -x, anything else -y.
eng::Vec2 unitOf(Direction dir);
// Unless a live enemy on the ground stands in the target cell, every live enemy on the ground within five road
// steps of the cell left is puzzled.
void puzzleEnemiesLeftBehind(int leftCell, int targetCell);

}  // namespace battle_cells
