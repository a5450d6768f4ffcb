#include "engine/scene/progress_timer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/texture.h"
#include "engine/scene/sprite.h"

namespace eng {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Clockwise angle from twelve o'clock of the direction from `centre` to `p`, 0 to 2 pi.
float clockAngle(const Vec2& centre, const Vec2& p) {
    const float a = std::atan2(p.x - centre.x, p.y - centre.y);
    return a < 0.0f ? a + kTwoPi : a;
}

// Where the ray from `centre` at a clockwise angle leaves the unit square.
Vec2 squareExit(const Vec2& centre, float angle) {
    const Vec2 d{std::sin(angle), std::cos(angle)};
    float t = std::numeric_limits<float>::max();
    if (d.x > 1e-6f) t = std::min(t, (1.0f - centre.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -centre.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.0f - centre.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -centre.y / d.y);
    return centre + d * t;
}

}  // namespace

std::shared_ptr<ProgressTimer> ProgressTimer::create(const std::shared_ptr<Sprite>& sprite) {
    auto timer = Node::create<ProgressTimer>();
    timer->setAnchorPoint({0.5f, 0.5f});
    timer->setSprite(sprite);
    return timer;
}

void ProgressTimer::setSprite(const std::shared_ptr<Sprite>& sprite) {
    _sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size{});
}

void ProgressTimer::setPercentage(float percentage) {
    _percentage = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    _midpoint = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

std::vector<Vec2> ProgressTimer::getShownPolygon() const {
    if (_percentage <= 0.0f) return {};
    return _type == Type::BAR ? barPolygon() : radialPolygon();
}

std::vector<Vec2> ProgressTimer::barPolygon() const {
    // The shown extent on each axis: the whole of it where the rate is 0, the percentage where it is 1,
    // centred on the midpoint and pushed back inside the sprite.
    const float alpha = _percentage / 100.0f;
    const Vec2 half = Vec2{(1.0f - _barChangeRate.x) + alpha * _barChangeRate.x,
                           (1.0f - _barChangeRate.y) + alpha * _barChangeRate.y} *
                      0.5f;
    Vec2 lo = _midpoint - half, hi = _midpoint + half;
    auto pushInside = [](float& low, float& high) {
        if (low < 0.0f) {
            high -= low;
            low = 0.0f;
        }
        if (high > 1.0f) {
            low -= high - 1.0f;
            high = 1.0f;
        }
    };
    pushInside(lo.x, hi.x);
    pushInside(lo.y, hi.y);
    return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
}

std::vector<Vec2> ProgressTimer::radialPolygon() const {
    // Worked clockwise; a reversed wipe is the clockwise one of the mirrored sprite, mirrored back.
    const Vec2 centre{_reverse ? 1.0f - _midpoint.x : _midpoint.x, _midpoint.y};
    const float sweep = kTwoPi * _percentage / 100.0f;
    std::vector<Vec2> fan{centre, squareExit(centre, 0.0f)};
    std::vector<std::pair<float, Vec2>> corners;
    for (const Vec2& c : {Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}, Vec2{0, 1}}) {
        const float a = clockAngle(centre, c);
        if (a > 0.0f && a < sweep) corners.emplace_back(a, c);
    }
    std::sort(corners.begin(), corners.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    for (const auto& corner : corners) fan.push_back(corner.second);
    fan.push_back(squareExit(centre, std::min(sweep, kTwoPi - 1e-4f)));
    if (_reverse) {
        for (Vec2& p : fan) p.x = 1.0f - p.x;
    }
    return fan;
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!_sprite || !_sprite->getTexture() || getDisplayedOpacity() == 0) return;
    const std::vector<Vec2> shape = getShownPolygon();
    if (shape.size() < 3) return;
    const Rect picture = _sprite->pictureRect();
    const TexCoords coords = _sprite->pictureCoords();
    // Texture coordinates of a point of the picture, from its four corners (turned frames included).
    const Vec2 uvBL = coords.rotated ? Vec2{coords.left, coords.top} : Vec2{coords.left, coords.bottom};
    const Vec2 uvBR = coords.rotated ? Vec2{coords.left, coords.bottom} : Vec2{coords.right, coords.bottom};
    const Vec2 uvTL = coords.rotated ? Vec2{coords.right, coords.top} : Vec2{coords.left, coords.top};
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    auto vertex = [&](const Vec2& n) {
        const Vec2 uv = uvBL + (uvBR - uvBL) * n.x + (uvTL - uvBL) * n.y;
        const Vec2 local{picture.getMinX() + picture.size.width * n.x, picture.getMinY() + picture.size.height * n.y};
        return Vertex{nodeToWorld.apply(local), uv.x, uv.y, color};
    };
    _mesh.clear();
    for (std::size_t i = 1; i + 1 < shape.size(); ++i) {
        _mesh.addTriangle(vertex(shape[0]), vertex(shape[i]), vertex(shape[i + 1]));
    }
    _mesh.draw(renderer, _sprite->getTexture().get(), _sprite->getBlendFunc());
}

}  // namespace eng
