/*
 * Plays an animation by mapping progress to a frame index across all loops and touching the sprite
 * only when that index changes. A missing animation is replaced by an empty one, so the other
 * methods need no null check.
 */
#include "engine/action/animate.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/sprite.h"

namespace eng {

namespace {

std::shared_ptr<const Animation> orEmpty(std::shared_ptr<const Animation> animation) {
    return animation ? std::move(animation) : std::make_shared<const Animation>();
}

}  // namespace

Animate::Animate(std::shared_ptr<const Animation> animation)
    : ActionInterval(0.0f), _animation(orEmpty(std::move(animation))) {
    setDuration(_animation->getDuration());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = -1;
    const auto* sprite = dynamic_cast<const Sprite*>(target);
    _originalFrame = sprite != nullptr && _animation->restoreOriginalFrame ? sprite->getSpriteFrame() : nullptr;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    const auto& frames = _animation->frames;
    if (sprite == nullptr || frames.empty()) {
        return;
    }
    // Frame k of the whole run shows from k * delay on; the last frame holds at the end.
    const long total = static_cast<long>(frames.size()) * std::max(1u, _animation->loops);
    // With 4 frames and 2 loops the total is 8, so t = 0.625 gives k = 5, which is frame 1 of the
    // second loop. The small addend keeps rounding just below a whole number from showing the
    // previous frame.
    const long k = std::clamp(static_cast<long>(std::floor(t * static_cast<float>(total) + 1e-4f)), 0L, total - 1);
    const int index = static_cast<int>(k % static_cast<long>(frames.size()));
    if (index != _current) {
        _current = index;
        sprite->setSpriteFrame(frames[static_cast<std::size_t>(index)]);
    }
}

// The frame is put back before the base stop, which clears the target that this code needs.
void Animate::stop() {
    if (auto* sprite = dynamic_cast<Sprite*>(getTarget()); sprite != nullptr && _originalFrame) {
        sprite->setSpriteFrame(_originalFrame);
    }
    _originalFrame = nullptr;
    ActionInterval::stop();
}

}  // namespace eng
