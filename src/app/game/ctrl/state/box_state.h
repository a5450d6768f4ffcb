// The hero hauling in a water box with a rope until the box opens; whatever ends the haul early cancels the
// box's opening, which keeps the time it has run.
#pragma once

#include "app/game/ctrl/control.h"

class OpenBoxCtrl : public Control {
public:
    void init(const morvix::Value& data) override;
    void begin() override;
    void update(float dt) override;
    void finish() override;
    void stop() override;

    int _box = 0;  // the water box's object id
};
