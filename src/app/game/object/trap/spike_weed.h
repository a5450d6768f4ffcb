// The ground spikes: strike every enemy on the ground that reaches the centre of their cell, wound it a moment
// later while rising, then cool down.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/game/object/trap/cooldown_indicator.h"
#include "app/game/object/trap/decimated_trap.h"
#include "app/game/other/enum.h"

namespace eng {
class Sprite;
}

class SpikeWeed : public DecimatedTrap {
public:
    void construct(Object* owner, const morvix::Value& args) override;
    void init(const morvix::Value& args) override;
    void update(float dt) override;

    /* THE STRIKE */
    void CD(double dt);
    void onAttack();
    // Wounds the enemies of the strike that still live, wherever they went.
    void onDamage();

    SkillState _state = SkillState::none;
    double _attack = 0.0;
    double _attackCd = 0.0;
    double _cdTime = 0.0;
    std::vector<int> _strikeList;  // object ids of the enemies the strike caught
    std::optional<CooldownIndicator> _indicator;

private:
    void animateStrike();
    void strikeEnded();

    std::shared_ptr<eng::Sprite> _sprite;
};
