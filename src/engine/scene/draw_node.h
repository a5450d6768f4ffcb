// Shapes drawn in the node's own space: lines, segments, rectangles, polygons, circles and dots, filled or
// outlined, each in its own colour. Shapes accumulate until clear().
#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace eng {

class DrawNode : public Node {
public:
    DrawNode() = default;
    std::string_view getClassName() const override { return "DrawNode"; }

    /* SHAPES */
    // A hairline one unit wide.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    // A thick line with `radius` on each side of it.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // Convex polygons; the border is `borderWidth` wide on each side of the outline.
    void drawPolygon(const std::vector<Vec2>& points, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidPoly(const std::vector<Vec2>& points, const Color4F& color);
    void drawPoly(const std::vector<Vec2>& points, bool closed, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned segments, bool drawLineToCenter,
                    const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments, const Color4F& color);
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void clear();

    /* DRAWING */
    void setBlendFunc(BlendMode blend) { _blend = blend; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    void fillFan(const std::vector<Vec2>& points, const Color4F& color);
    static std::vector<Vec2> circlePoints(const Vec2& center, float radius, float angle, unsigned segments);

    // Local positions with each shape's own colour; opacity and transform are applied when drawn.
    Mesh _shapes;
    Mesh _mesh;
    BlendMode _blend = BlendMode::NORMAL;
};

}  // namespace eng
