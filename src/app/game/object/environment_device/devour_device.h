// The black hole: swallows the first actor that reaches it, an enemy near its centre before the hero anywhere in
// its cell, and is gone.
#pragma once

#include "app/game/object/environment_device/env_device_base.h"

class DevourDevice : public EnvDeviceBase {
public:
    static constexpr float kCentreReach = 20.0f;  // map pixels, on each axis

    void construct(Object* owner, const morvix::Value& args) override;
    void init(const morvix::Value& args) override;
    void update(float dt) override;

    void trigger(Object& obj);

    eng::Vec2 _locPos;
};
