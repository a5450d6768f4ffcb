// The battle's effects on request: shakes the world layer (one shake at a time) and lays the tutorial's spotlight
// over the HUD.
#pragma once

#include <memory>

#include "engine/base/vec2.h"

namespace qn {
class MaskNode;
}

class EffectCenter {
public:
    static constexpr int kShakeTag = 1000010;
    static constexpr int kMaskZ = 1000000;

    // A shake asked for while one runs is dropped.
    void sceneShake(float duration, float amplitude);
    // A spotlight on the HUD with its hole on pos (HUD coordinates); the radius is in units of a 640-pixel-high
    // screen, so the hole covers the same share of any screen. Nothing without a HUD.
    std::shared_ptr<qn::MaskNode> createMask(const eng::Vec2& pos, float radius, int zOrder = kMaskZ);
    void getScreenWarning() {}
    void clear() {}
};

inline EffectCenter* g_effectCenter = nullptr;
