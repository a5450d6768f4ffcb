// Shows part of a sprite by a percentage: as a bar growing from a midpoint along chosen axes (from the left,
// from the bottom, from the centre...), or as a radial wipe turning clockwise from twelve o'clock.
#pragma once

#include <memory>

#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace eng {

class Sprite;

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    static std::shared_ptr<ProgressTimer> create(const std::shared_ptr<Sprite>& sprite);

    ProgressTimer() = default;
    std::string_view getClassName() const override { return "ProgressTimer"; }

    /* SETTINGS */
    void setSprite(const std::shared_ptr<Sprite>& sprite);
    const std::shared_ptr<Sprite>& getSprite() const { return _sprite; }
    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }
    // 0 to 100.
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }
    // Where the bar grows from, or the radial wipe's centre, in 0-1 of the sprite.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return _midpoint; }
    // Bars: 1 on an axis grows along it, 0 keeps the whole extent ((1, 0) is a horizontal bar).
    void setBarChangeRate(const Vec2& rate) { _barChangeRate = rate; }
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    // Radial: counter-clockwise instead.
    void setReverseDirection(bool reverse) { _reverse = reverse; }
    bool isReverseDirection() const { return _reverse; }

    /* GEOMETRY */
    // The shown part as a polygon in 0-1 of the sprite (the bar's rectangle, or the radial fan: centre first).
    std::vector<Vec2> getShownPolygon() const;

    /* DRAWING */
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    std::vector<Vec2> barPolygon() const;
    std::vector<Vec2> radialPolygon() const;

    std::shared_ptr<Sprite> _sprite;
    Type _type = Type::RADIAL;
    float _percentage = 0.0f;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1.0f, 1.0f};
    bool _reverse = false;
    Mesh _mesh;
};

}  // namespace eng
