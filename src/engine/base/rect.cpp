/*
 * Joins two rectangles by their outer edges; a zero-sized one still counts: (0,0,2,2) with
 * (5,5,0,0) gives (0,0,5,5).
 */
#include "engine/base/rect.h"

#include <algorithm>

namespace eng {

Rect Rect::unionWith(const Rect& r) const {
    const float minX = std::min(getMinX(), r.getMinX());
    const float minY = std::min(getMinY(), r.getMinY());
    const float maxX = std::max(getMaxX(), r.getMaxX());
    const float maxY = std::max(getMaxY(), r.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace eng
