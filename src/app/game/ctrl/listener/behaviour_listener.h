// Turns an actor's status changes into what the player sees: plays the animation its behaviour names, keeps the run
// animation's pace with its speed, and turns it to face where it goes. For the hero it also keeps the breath and hurt
// sub-states the battle director and the damage rule work from. It reacts inside the status sets; nothing updates it.
#pragma once

#include <string>

#include "app/game/config/default_values.h"
#include "app/game/ctrl/control.h"
#include "app/game/other/enum.h"

class BehaviourListener : public Control {
public:
    /* LIFE CYCLE */
    // Connects at once, so the actor's first behaviour is heard.
    void construct(Object* owner, const morvix::Value& args) override;
    void begin() override;
    void checkDead() override;
    void clear() override;

    /* STATUS EVENTS */
    void onStatusChange(StatusSlot slot, const morvix::Value& behaviourName);
    void onChangeDir(StatusSlot slot, const morvix::Value& dir);
    void onChangeSpeed(StatusSlot slot, const morvix::Value& speed);

    // The last animation started: the converted name ("breath_1" for the hero's "breath"), so that a second
    // "breath" restarts the hero's breathing.
    std::string curBehaviour;
    double curMotionSpeed = 0.0;

private:
    void disconnect();
    // Up and Down face where the running job's path turns next, or keep the facing.
    Direction lookAhead(Direction dir) const;
    bool isHero() const;
    // The hero's animation for the behaviour, with the sub-states kept for the director and the damage rule.
    std::string heroBehaviour(const std::string& name) const;

    bool _connected = false;
};
