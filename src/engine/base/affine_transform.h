// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty. Node-to-parent and node-to-world maps.
#pragma once

#include "engine/base/rect.h"
#include "engine/base/vec2.h"

namespace eng {

struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y) { return {1.0f, 0.0f, 0.0f, 1.0f, x, y}; }
    static AffineTransform scaling(float sx, float sy) { return {sx, 0.0f, 0.0f, sy, 0.0f, 0.0f}; }
    // Degrees clockwise, as node rotations are given.
    static AffineTransform rotation(float degreesClockwise);

    constexpr bool operator==(const AffineTransform&) const = default;

    constexpr Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Applies the linear part only (for directions and sizes).
    constexpr Vec2 applyVector(const Vec2& v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // The axis-aligned box around the transformed rectangle.
    Rect apply(const Rect& r) const;

    // Returns this transform followed by `then` (i.e. then * this as matrices).
    AffineTransform concat(const AffineTransform& then) const;
    AffineTransform inverse() const;
};

}  // namespace eng
