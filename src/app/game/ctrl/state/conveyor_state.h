// An actor carried along by a running conveyor belt, one frame per controller: the belt posts one on every frame,
// and each new one replaces the last.
#pragma once

#include "app/game/ctrl/control.h"
#include "app/game/other/enum.h"

class InConveyorFloorCtrl : public Control {
public:
    void init(const morvix::Value& data) override;
    void begin() override;
    void update(float dt) override;
    void finish() override;

    double _speed = 0.0;
    Direction _dir = Direction::None;
    int _tobj = 0;        // the belt's object id
    morvix::Value _tNos;  // the belt's cells, the packet's own list
    eng::Vec2 _dirVec;

private:
    bool onBelt() const;
};
