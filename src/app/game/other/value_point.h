// Points as battle records carry them ({x, y} tables), to and from the engine's vector.
#pragma once

#include "engine/base/vec2.h"
#include "morvix/value.h"

namespace value_point {

// A missing coordinate reads as 0.
inline eng::Vec2 pointOf(const morvix::Value& point) {
    return {static_cast<float>(point["x"].asNumber(0.0)), static_cast<float>(point["y"].asNumber(0.0))};
}

inline morvix::Value pointValue(const eng::Vec2& p) {
    morvix::Value point = morvix::Value::newTable();
    point.set("x", p.x);
    point.set("y", p.y);
    return point;
}

}  // namespace value_point
