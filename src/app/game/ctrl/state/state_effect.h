// The one-shot frame effects of the actors' ends (death bubble, splash, burn, blast, spray, swallow): a sprite that
// plays its numbered frames once at 0.1 s each where the effect started, then removes itself.
#pragma once

#include <memory>

#include "engine/base/vec2.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

namespace state_effect {

struct Effect {
    const char* pattern;  // "enemy_dead_%d.png"
    int frames;
};

inline constexpr Effect kDeathBubble{"enemy_dead_%d.png", 10};
inline constexpr Effect kSeaSplash{"fx_luoshui_%d.png", 16};
inline constexpr Effect kBurn{"fx_shaosi_%d.png", 14};
inline constexpr Effect kRebornBlast{"xiaobaoza_%d.png", 9};
inline constexpr Effect kFireSpray{"fx_penhuo_%d.png", 8};
inline constexpr Effect kWaterSwallow{"fx_tunshixianjing_%d.png", 10};

// At `at` raised by `rise` of the sprite's own height; nothing (printed by the factory) when the frames are
// missing, and nothing without a parent.
std::shared_ptr<eng::Sprite> play(const Effect& effect, eng::Node* parent, int zOrder, const eng::Vec2& at,
                                  float rise = 0.0f);

}  // namespace state_effect
