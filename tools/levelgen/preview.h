// A text picture of a planned map for authors: one character a cell, top row first.
#pragma once

#include <string>

#include "map_plan.h"

namespace levelgen {

// '#' road, '=' closed road, 'T' tower place, 't' trap place, 'X' special place, digits spawn points, 'H' the hero,
// 'D' devices, 'B' boxes and pickups, 'b' objects sealed in them, '.' decorations, '~' water.
std::string previewText(const MapPlan& map);

}  // namespace levelgen
