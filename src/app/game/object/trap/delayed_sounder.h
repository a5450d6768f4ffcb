// The lure: after its delay it sounds and, for its duration, draws the chasing enemies within its range to itself;
// then it goes. Its ring shows the range on the foreground layer.
#pragma once

#include <memory>
#include <optional>

#include "app/game/object/trap/decimated_trap.h"

namespace eng {
class Sprite;
class SkeletonAnimation;
}  // namespace eng

class DelayedSounder : public DecimatedTrap {
public:
    void construct(Object* owner, const morvix::Value& args) override;
    void update(float dt) override;
    void die() override;
    void clear() override;

    void runAct();
    // Lures every chasing enemy on the ground within range that is not lured yet.
    void onAttack();

    double _delay = 0.0;
    double _duration = 0.0;
    double _range = 0.0;
    double _elapsed = 0.0;
    bool _triggered = false;
    float _scaleMax = 1.0f;  // the ring's scale at which its radius is the range
    std::shared_ptr<eng::SkeletonAnimation> _figure;
    std::shared_ptr<eng::Sprite> _ring;
    std::shared_ptr<eng::Sprite> _pulse;
    std::optional<int> _sound;

private:
    void makePulse();
    void fadeAway(const std::shared_ptr<eng::Sprite>& sprite);

    morvix::Value _packet;
};
