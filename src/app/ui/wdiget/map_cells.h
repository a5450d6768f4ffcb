// Cell questions the battle's build and touch widgets share: which cell a map point lies in (none off the map), a
// cell's centre, its road value and place mark, and the neighbour of a cell in a grid direction without wrapping
// round a row's end.
#pragma once

#include <optional>

#include "app/game/other/enum.h"
#include "engine/base/vec2.h"

namespace map_cells {

// Place marks of the build places.
inline constexpr int kTowerPlace = 2;
inline constexpr int kTrapPlace = 3;
inline constexpr int kSpecialPlace = 4;
inline constexpr int kPassableRoad = 1;

// The special towers (punch, hook, piercing and the kinds after them) stand on special places and choose a facing.
inline bool isSpecialTower(int id) {
    return id > 100 && id < 200;
}

std::optional<int> cellAt(const eng::Vec2& mapPoint);
eng::Vec2 centreOf(int no);
// The value of the cell, nothing for a number outside the grid.
std::optional<int> roadOf(int no);
std::optional<int> markOf(int no);
// The next cell that way, nothing beyond the grid's edge (left and right stop at the row's ends).
std::optional<int> neighbour(int no, Direction dir);
// The map origin: where the scrolled map's lower-left corner stands on the screen.
eng::Vec2 origin();

}  // namespace map_cells
