// The catapult: when an enemy stands on its cell it waits a moment and throws every enemy on the ground there up
// to its range along its facing (into the nearest black hole on the way to the landing cell), then cools down.
#pragma once

#include <memory>
#include <optional>

#include "app/game/object/directed.h"
#include "app/game/object/trap/cooldown_indicator.h"
#include "app/game/object/trap/trap_base.h"
#include "app/game/other/enum.h"

namespace eng {
class Sprite;
}

class ThrowTrap : public TrapBase, public Directed {
public:
    static constexpr double kWait = 0.15;  // seconds between the trigger and the throw

    void construct(Object* owner, const morvix::Value& args) override;
    void init(const morvix::Value& args) override;
    void update(float dt) override;

    /* FACING */
    void setDir(Direction dir) override;
    Direction getDir() const override { return _dir; }
    void setWork(bool work) override { _work = work; }

    // The landing cell: the farthest road cell within range along the facing, or the black hole nearest to it on
    // the way; the catapult's own cell when no road lies within range.
    void computeTarget();

    Direction _dir = Direction::Left;
    double _attackCd = 0.0;
    double _cdTime = 0.0;
    int _range = 0;
    int _tNo = 0;
    double _wait = 0.0;
    bool _triggered = false;
    bool _work = false;
    SkillState _state = SkillState::none;
    std::optional<CooldownIndicator> _indicator;

private:
    bool somebodyOnTop() const;
    void launch();
    void throwAll();
    void showFacing();

    std::shared_ptr<eng::Sprite> _sprite;
};
