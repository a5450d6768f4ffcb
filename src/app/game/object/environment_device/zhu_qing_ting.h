// The dragonfly: a bubble floating over the road that gives the hero stepping on it the speed potion's speed-up.
#pragma once

#include "app/game/object/environment_device/award_pickup.h"
#include "app/game/object/environment_device/env_device_base.h"

class ZhuQingTing : public EnvDeviceBase, public AwardPickup {
public:
    static constexpr float _spScl = 0.8f;

    void construct(Object* owner, const morvix::Value& args) override;
    void update(float dt) override;
    void runFlyAction() override { flyInto(*this, _locPos); }

    eng::Vec2 _locPos;
};
