// The fire trap: burns every enemy on the ground that reaches the centre of its cell, then cools down.
#pragma once

#include <memory>
#include <optional>

#include "app/game/object/trap/cooldown_indicator.h"
#include "app/game/object/trap/decimated_trap.h"
#include "app/game/other/enum.h"

namespace eng {
class Action;
class Sprite;
}  // namespace eng

class DevourTrap : public DecimatedTrap {
public:
    void construct(Object* owner, const morvix::Value& args) override;
    void init(const morvix::Value& args) override;
    void update(float dt) override;

    SkillState _state = SkillState::none;
    double _cd = 0.0;
    double _cdTime = 0.0;
    std::optional<CooldownIndicator> _indicator;

private:
    // Posts the burn to every enemy at the centre; true when there was one.
    bool trigger();
    void idle();

    std::shared_ptr<eng::Sprite> _sprite;
    std::shared_ptr<eng::Action> _idle;
    morvix::Value _packet;
};
