// A moving battle object with a skin: the hero and the enemies. The battle director reads how long the animation
// the actor started last lasts.
#pragma once

#include "app/game/object/object.h"

class Actor : public Object {
public:
    double _curAniTime = 0.0;  // seconds of the animation the behaviour listener started last
};
