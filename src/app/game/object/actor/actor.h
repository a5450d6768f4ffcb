// A moving battle object with a skin: the hero and the enemies. The battle director reads how long the animation
// the actor started last lasts; the speed rule adds the actor's lasting speed terms to every speed it computes.
#pragma once

#include "app/game/manager/speed_terms.h"
#include "app/game/object/object.h"

class Actor : public Object {
public:
    double _curAniTime = 0.0;  // seconds of the animation the behaviour listener started last
    SpeedTerms _speedTerms;    // written only through the speed rule, which recomputes the speed on each change
};
