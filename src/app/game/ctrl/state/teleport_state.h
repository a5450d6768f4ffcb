// The hero teleported to a target cell, by the teleport item or by a portal. The enemies near the cell it left lose
// sight of it and stand puzzled, unless one waits at the target; the item's use ends in the player's pause.
#pragma once

#include "app/game/ctrl/control.h"

class ChuanSongCtrl : public Control {
public:
    static constexpr int kItem = 1;
    static constexpr int kPortal = 2;

    void init(const morvix::Value& data) override;
    void begin() override;
    void update(float dt) override;
    void finish() override;

    int _type = kItem;
    int _cNo = 0;
    int _tNo = 0;
    eng::Vec2 _ccpos;
    eng::Vec2 _tcpos;
    double _duration = 0.5;
    double _elapse = 0.0;
};
