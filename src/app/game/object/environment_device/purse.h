// The coin purse: the hero stepping on it takes its coins into the battle money.
#pragma once

#include "app/game/object/environment_device/award_pickup.h"
#include "app/game/object/environment_device/env_device_base.h"

class Purse : public EnvDeviceBase, public AwardPickup {
public:
    void construct(Object* owner, const morvix::Value& args) override;
    void update(float dt) override;
    // Like every pickup a stage releases, so it is not taken before it lands.
    void runFlyAction() override { flyInto(*this, _pos); }

    int _coin = 0;
};
