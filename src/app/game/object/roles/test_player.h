// The hero as the battle core sees it: whether it still lives in the battle's eyes, and the cell it stands on.
#pragma once

#include "app/game/object/actor/actor.h"

class TestPlayer : public Actor {
public:
    // _isLive stays set after the hero's death so its body keeps showing; _hasLive tells whether it lives.
    bool _hasLive = true;
    int _posNo = 0;
};
