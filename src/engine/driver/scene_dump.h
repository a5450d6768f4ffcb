// Writes a node tree as plain text, one node a line, for headless runs and tests:
//   DEPTH CLASS name="NAME" tag=TAG visible=0|1 pos=(X,Y) center=(X,Y) [text="TEXT"]
// where pos is the position in the parent and center the middle of the bounding box in design coordinates.
#pragma once

#include <ostream>

namespace eng {

class Node;

void dumpNodeTree(const Node& root, std::ostream& out);

}  // namespace eng
