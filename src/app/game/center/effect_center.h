// The battle's effects on request: frame animations for devices, the world layer's shake (one at a time) and the
// tutorial's spotlight mask over the HUD.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/game/base.h"
#include "engine/base/vec2.h"

namespace eng {
class Action;
}
namespace qn {
class MaskNode;
}

class EffectCenter : public Base {
public:
    static constexpr int kShakeTag = 1000010;
    static constexpr int kMaskZorder = 1000000;

    // Frames 1..count of the pattern ("yazhadevice_%d.png"), frameTime seconds each, ending on the last frame;
    // the caller runs it on a sprite of its own.
    std::shared_ptr<eng::Action> getEffect(const std::string& pattern, int count, bool loop = true,
                                           std::function<void()> callBack = {}, float frameTime = 0.1f) const;
    // A shake asked for while one runs is dropped.
    void sceneShake(float duration, float amplitude);
    // A darkened screen with a soft round hole at pos (HUD coordinates), fading in, already on the HUD; radius is
    // in the units of a 640-pixel-high screen. Null without a HUD.
    std::shared_ptr<qn::MaskNode> createMask(const eng::Vec2& pos, float radius,
                                             std::optional<int> zorder = std::nullopt) const;
    void getScreenWarning() {}
};

inline EffectCenter* g_effectCenter = nullptr;
