// The wind of one or more fans on an enemy: a fan blowing its way speeds it up by the fan's strength, one blowing
// against it slows it by as much, even below zero, and fans across its way do nothing.
#pragma once

#include <vector>

#include "app/game/ctrl/control.h"
#include "app/game/other/enum.h"

class TuiJinCtrl : public Control {
public:
    void init(const morvix::Value& data) override;
    void begin() override;
    void update(float dt) override;
    void finish() override;
    // Another fan joins.
    void refresh(const morvix::Value& data) override;

    void calSpeed();
    // The wind's sum is one lasting term of the speed rule, so the speed stays exact however often the rule
    // recomputes it.
    void refreshSpeed();

    double _speed = 0.0;
    std::vector<int> _tobjs;  // the fans' wind skills, by object id
    int _tobjsLen = 0;
    Direction _curDir = Direction::None;
    double _finalSpeed = 0.0;  // taken off the speed

private:
    void setTuiJin(Direction dir);
};
