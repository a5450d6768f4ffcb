/*
 * Sums three Lagrange basis terms, expanded into plain coefficients.
 */
#include "app/game/ctrl/support/lagrange.h"

Quadratic LagrangeFormula(const eng::Vec2& p0, const eng::Vec2& p1, const eng::Vec2& p2) {
    if (p2.x == p0.x || p0.x == p1.x) return {};
    const double x0 = p0.x;
    const double x1 = p1.x;
    const double x2 = p2.x;
    const double part1 = p0.y / ((x0 - x1) * (x0 - x2));
    const double part2 = p1.y / ((x1 - x0) * (x1 - x2));
    const double part3 = p2.y / ((x2 - x0) * (x2 - x1));
    // For (0,0), (1,1), (2,4) the parts are 0, -1 and 2, giving 1, 0, 0: y = x^2.
    return {part1 + part2 + part3, -part1 * (x1 + x2) - part2 * (x0 + x2) - part3 * (x0 + x1),
            part1 * x1 * x2 + part2 * x0 * x2 + part3 * x0 * x1};
}
