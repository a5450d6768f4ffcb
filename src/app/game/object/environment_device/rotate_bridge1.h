// The rotating bridge: a switch turns it a quarter turn clockwise in 2/3 s, carrying the enemies on it; the road
// of its new orientation opens at once, and the enemies cut off on the far side are puzzled when the turn ends.
#pragma once

#include <memory>
#include <vector>

#include "app/game/object/environment_device/bridge_base.h"

class RotateBridge1 : public BridgeBase {
public:
    static constexpr double kRotateSpeed = 135.0;  // degrees per second
    static constexpr float kDiscSpeed = 10.0f;     // degrees per second, for the whole battle

    void construct(Object* owner, const morvix::Value& args) override;
    void init(const morvix::Value& args) override;
    void update(float dt) override;
    void startChange() override;

    void finishChange();
    // Applies the road of the current orientation (only ever asked to open it).
    void changeRoadState(bool state);
    void enemyResponse();

    int _initDir = 1;
    std::vector<int> _upDownRoadNO;
    std::vector<int> _leftRightRoadNO;
    int _curDir = 1;  // 1 vertical, 2 horizontal
    std::shared_ptr<eng::Node> _bridge;
    std::vector<std::shared_ptr<eng::Sprite>> _brigeList;
    double _rotateAngle = 0.0;
    std::vector<int> _onBridge;

private:
    const std::vector<int>& currentCells() const { return _curDir == 1 ? _upDownRoadNO : _leftRightRoadNO; }
    void carry(double degrees);
    // The cell two cells out on the cut road, on the side away from the hero; 0 when the hero is in line.
    int farCell() const;
};
