// How big a drop shadow may be in its picture: shadows fade out before the picture's edges, so no sprite shows
// the square of its picture.
#pragma once

#include <cairo.h>

namespace forge {

struct ShadowFit {
    double dx = 0, dy = 0;
    // Of each of the blur's three box passes, across and down.
    int radiusX = 0, radiusY = 0;
};

// Shrinks the offset (dx, dy) and the blur radius until the shadow of ink (an image surface, whose alpha is the
// silhouette) ends inside the picture; across and down shrink apart, so a shape with little room at its sides
// keeps the shadow under it. A side that the ink itself reaches stays open: the drawing runs off the picture
// there, and so may its shadow.
ShadowFit fitShadow(cairo_surface_t* ink, double dx, double dy, int radius);

}  // namespace forge
