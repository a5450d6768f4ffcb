// Sprite-frame animation: an Animation is a list of frames shown for a fixed time each, Animate plays it on
// a sprite (other nodes are left alone).
#pragma once

#include <memory>
#include <vector>

#include "engine/action/action.h"

namespace eng {

struct SpriteFrame;

struct Animation {
    std::vector<std::shared_ptr<SpriteFrame>> frames;
    float delayPerUnit = 0.1f;
    unsigned loops = 1;
    // Puts back the frame the sprite had before, when the animation ends or is stopped.
    bool restoreOriginalFrame = false;

    float getDuration() const { return static_cast<float>(frames.size()) * delayPerUnit * static_cast<float>(loops); }
};

class Animate : public ActionInterval {
public:
    static std::shared_ptr<Animate> create(std::shared_ptr<const Animation> animation) {
        return std::make_shared<Animate>(std::move(animation));
    }
    explicit Animate(std::shared_ptr<const Animation> animation);

    const Animation& getAnimation() const { return *_animation; }
    // The frame shown last, counted from 0 within a loop (-1 before the first).
    int getCurrentFrameIndex() const { return _current; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::shared_ptr<const Animation> _animation;
    std::shared_ptr<SpriteFrame> _originalFrame;
    int _current = -1;
};

}  // namespace eng
