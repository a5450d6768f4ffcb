/*
 * Turns shape calls into triangles and quads in the node's own space and appends them to one mesh.
 * Outlines end up in drawSegment, one quad per edge, and filled shapes in fillFan. The renderer
 * sees nothing until draw(), which writes a transformed, tinted copy into a second mesh, so the
 * stored shapes stay unchanged from frame to frame.
 */
#include "engine/scene/draw_node.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {

Color4B toBytes(const Color4F& c) {
    // Clamping comes first so that a channel outside 0 to 1 cannot wrap round in the byte: 1.2
    // gives 255, and 0.5 gives 127.5, rounded to 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Vertex at(const Vec2& p, const Color4F& color) {
    return {p, 0.0f, 0.0f, toBytes(color)};
}

}  // namespace

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    drawSegment(from, to, 0.5f, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    const Vec2 along = (to - from).normalized();
    // Coincident ends have no direction to widen across, so they add nothing.
    if (along == Vec2{}) return;
    // From (0,0) to (10,0) with radius 2, side is (0,2) and the quad spans y -2 to 2; the ends
    // stay flat at x 0 and 10.
    const Vec2 side = Vec2{-along.y, along.x} * radius;
    _shapes.addQuad({at(from - side, color), at(to - side, color), at(to + side, color), at(from + side, color)});
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    drawPoly({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, true, color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    fillFan({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, color);
}

void DrawNode::drawPoly(const std::vector<Vec2>& points, bool closed, const Color4F& color) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) drawLine(points[i], points[i + 1], color);
    // With two points the closing edge would only retrace the first line.
    if (closed && points.size() > 2) drawLine(points.back(), points.front(), color);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    fillFan(points, fillColor);
    if (borderWidth <= 0.0f || points.size() < 2) return;
    for (std::size_t i = 0; i < points.size(); ++i) {
        drawSegment(points[i], points[(i + 1) % points.size()], borderWidth, borderColor);
    }
}

void DrawNode::drawSolidPoly(const std::vector<Vec2>& points, const Color4F& color) {
    fillFan(points, color);
}

std::vector<Vec2> DrawNode::circlePoints(const Vec2& center, float radius, float angle, unsigned segments) {
    std::vector<Vec2> points;
    // At least three corners, which also keeps the division below from meeting a zero count.
    const unsigned count = std::max(segments, 3u);
    for (unsigned i = 0; i < count; ++i) {
        const float a = angle + 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        points.push_back(center + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    return points;
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned segments, bool drawLineToCenter,
                          const Color4F& color) {
    const auto points = circlePoints(center, radius, angle, segments);
    drawPoly(points, true, color);
    if (drawLineToCenter) drawLine(center, points.front(), color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments, const Color4F& color) {
    fillFan(circlePoints(center, radius, angle, segments), color);
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    drawSolidCircle(position, radius, 0.0f, 24, color);
}

void DrawNode::clear() {
    _shapes.clear();
}

void DrawNode::fillFan(const std::vector<Vec2>& points, const Color4F& color) {
    // Triangles share points[0]: four points give (0,1,2) and (0,2,3), and fewer than three give
    // none. Writing i + 1 avoids unsigned underflow on an empty list.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        _shapes.addTriangle(at(points[0], color), at(points[i], color), at(points[i + 1], color));
    }
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (_shapes.empty() || getDisplayedOpacity() == 0) return;
    _mesh.setTransformed(_shapes, nodeToWorld, Color4B(getDisplayedColor(), getDisplayedOpacity()));
    _mesh.draw(renderer, nullptr, _blend);
}

}  // namespace eng
