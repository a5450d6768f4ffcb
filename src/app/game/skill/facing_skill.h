// A tower skill that works in one grid direction: its tower hands it the facing the chooser or the map gave, and
// the working switch that wakes it.
#pragma once

#include "app/game/other/enum.h"

class FacingSkill {
public:
    virtual ~FacingSkill() = default;
    virtual void setDir(Direction dir) = 0;
    virtual void setWork(bool work) { _isWork = work; }

    bool _isWork = false;  // a skill that is off ignores its updates
};
