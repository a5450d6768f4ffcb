// The flex bridge: a switch makes it vanish for two seconds; the enemies on it fall into the water and die, and
// its cells are blocked until it is back.
#pragma once

#include <memory>
#include <vector>

#include "app/game/object/environment_device/bridge_base.h"

class FlexBridge : public BridgeBase {
public:
    static constexpr double kHideTime = 2.0;

    void construct(Object* owner, const morvix::Value& args) override;
    void update(float dt) override;
    void startChange() override;

    void finishChange();
    void changeRoadState(bool state);

    int _initDir = 1;  // 1 vertical, 2 horizontal
    std::vector<int> _roadNO;
    std::shared_ptr<eng::Node> _bridge;
    double _hideTimeCount = 0.0;
};
