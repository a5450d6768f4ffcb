// A 2D point or vector in engine units (design pixels, y up).
#pragma once

#include <cmath>

namespace eng {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares exactly, so results of different float calculations may differ by rounding and
    // count as unequal.
    constexpr bool operator==(const Vec2&) const = default;

    // Zero for perpendicular vectors and negative when they point apart: (1,2) with (3,4) gives 3
    // + 8 = 11.
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // std::hypot avoids the overflow that squaring large components could cause.
    float length() const { return std::hypot(x, y); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    // (3,4) has length 5 and becomes (0.6,0.8). A zero vector has no direction and comes back as
    // zero, which avoids dividing by zero.
    Vec2 normalized() const {
        const float len = length();
        return len > 0.0f ? *this / len : Vec2{};
    }

    static constexpr Vec2 zero() { return {}; }
};

}  // namespace eng
