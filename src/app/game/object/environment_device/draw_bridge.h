// The drawbridge: a switch retracts it in a quarter second into its end away from the hero, sweeping the enemies
// on it off the far end, and the next switch extends it again; its cells are blocked while it is in.
#pragma once

#include <memory>
#include <vector>

#include "app/game/object/environment_device/bridge_base.h"
#include "app/game/other/enum.h"

class DrawBridge : public BridgeBase {
public:
    static constexpr double kDrawSpeed = 400.0;  // per cent of a change per second: a change takes 0.25 s

    void construct(Object* owner, const morvix::Value& args) override;
    void update(float dt) override;
    void startChange() override;

    void initBridgeSp();
    void setBridge(double percent);
    void onChange(float dt);
    void finishChange();
    void calFlexDir();

    Direction _dir = Direction::Up;
    Direction _cdir = Direction::Up;
    bool _isOpen = true;
    float _bridgeLength = 0.0f;
    eng::Vec2 _nodePos;
    std::vector<int> _pathNos;  // cell 1 at the base end
    bool _isFollow = true;
    bool _directRatio = false;
    double _changePercent = 0.0;
    eng::Vec2 _dirVec;
    std::vector<int> _onChangeObj;
    eng::Vec2 _startPos;
    std::vector<eng::Vec2> _targetPos;  // each segment's place when extended, in the bridge's own frame

private:
    bool vertical() const { return _dir == Direction::Up || _dir == Direction::Down; }
    // The extended place of the segment at the base end (true) or the tip end.
    eng::Vec2 endPos(bool base) const { return base ? _targetPos.front() : _targetPos.back(); }
    void placeHead(Direction side, const eng::Vec2& at);
    void sweep(double percent);

    std::vector<std::shared_ptr<eng::Sprite>> _bridgeSps;
    std::shared_ptr<eng::Sprite> _bridgeHead;
};
