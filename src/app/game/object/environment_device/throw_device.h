// The spring: an actor stepping on it arms it, and 0.2 s later it throws whoever stands in its cell then to its
// target cell, bounces for a second and recharges.
#pragma once

#include <memory>

#include "app/game/object/environment_device/env_device_base.h"
#include "app/game/other/enum.h"

class ThrowDevice : public EnvDeviceBase {
public:
    static constexpr double kWaitTime = 0.2;

    void construct(Object* owner, const morvix::Value& args) override;
    void init(const morvix::Value& args) override;
    void update(float dt) override;

    void CD(float dt);
    void onReady(float dt);
    void onAttack();
    // The way from its cell to the target, or nothing for a spring aimed at its own cell.
    std::optional<Direction> calDir() const;

    int _tNo = 0;
    double _triggerCd = 0.0;
    double _inCdTime = 0.0;
    SkillState _skillState = SkillState::none;
    double _inWaitTime = 0.0;
    bool _hasTrigger = false;  // read by the tutorial: the hero stepped on a spring
    Direction _dir = Direction::Up;

private:
    bool someoneStandsHere() const;
    void launch();

    bool _aimed = true;  // false for a spring aimed at its own cell, which does nothing
    std::shared_ptr<eng::Sprite> _main;
    std::shared_ptr<eng::ProgressTimer> _recharge;
};
