// The quadratic y = k1 x^2 + k2 x + k3 through three points, by Lagrange interpolation; a throw flies along it.
#pragma once

#include "engine/base/vec2.h"

struct Quadratic {
    double k1 = 0.0;
    double k2 = 0.0;
    double k3 = 0.0;
    double operator()(double x) const { return k1 * x * x + k2 * x + k3; }
};

// All zero when p0 shares its x with p1 or p2.
Quadratic LagrangeFormula(const eng::Vec2& p0, const eng::Vec2& p1, const eng::Vec2& p2);
