// The portal: the hero standing on it is sent to the portal's target cell, where a marker shows. Enemies pass.
#pragma once

#include <memory>

#include "app/game/object/environment_device/env_device_base.h"
#include "app/game/other/state_data.h"

class ChuanSongMen : public EnvDeviceBase {
public:
    void construct(Object* owner, const morvix::Value& args) override;
    void update(float dt) override;
    void clear() override;

    int _targetNo = 0;  // 0 for a portal whose tile names no cell of the map: it takes no one
    eng::Vec2 _targetPos;
    eng::Vec2 _locPos;

private:
    std::shared_ptr<eng::Node> _targetMarker;
    StateData _packet;
};
