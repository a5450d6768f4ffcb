// A moving battle object with a skin: the hero and the enemies. Each has a logic controller that runs its jobs, a
// behaviour listener that shows them, and the awards it pays at death. The battle director reads how long the
// animation the actor started last lasts; the speed rule adds the actor's lasting speed terms to every speed it
// computes.
#pragma once

#include "app/game/manager/speed_terms.h"
#include "app/game/object/object.h"

class BehaviourListener;
class HpListener;

class Actor : public Object {
public:
    /* LIFE CYCLE */
    // The logic controller and the behaviour listener are made here, so their ids come before the actor's.
    void construct(Object* owner, const morvix::Value& args) override;

    /* PAUSE */
    eng::Node* skeletonBody() const override;

    /* FIELDS, read in place */
    double _curAniTime = 0.0;  // seconds of the animation the behaviour listener started last; 0 when none started
    SpeedTerms _speedTerms;    // written only through the speed rule, which recomputes the speed on each change
    morvix::Value _awards;     // the creation record's awards, paid at death
    // Objects of the registry's "ctrl" pool that die with this actor.
    BehaviourListener* _behaviourListerner = nullptr;
    HpListener* _hpListerner = nullptr;  // none until the actor's hit points are set up
};
