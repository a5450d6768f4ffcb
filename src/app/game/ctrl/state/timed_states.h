// The states that hold an actor for a time without moving it: caught in a bear trap, puzzled, sped up, brought back
// to life, and a plain behaviour shown for a time. None of them can wait on a stack.
#pragma once

#include <memory>

#include "app/game/ctrl/control.h"

namespace eng {
class Sprite;
}

// An enemy standing in a closed bear trap; a second trap lengthens the hold by its own time.
class ImprisonCtrl : public Control {
public:
    void init(const morvix::Value& data) override;
    void begin() override;
    void update(float dt) override;
    void finish() override;
    void refresh(const morvix::Value& data) override;
    // The trap picture lies on the world layer, so it goes with the actor whichever way the actor ends.
    void checkDead() override;

    double _time = 0.0;
    double _useTime = 0.0;
    std::shared_ptr<eng::Sprite> _sp;

private:
    void removePicture();
};

// An enemy standing puzzled for a second.
class YiWeningCtrl : public Control {
public:
    void init(const morvix::Value& data) override;
    void begin() override;
    void update(float dt) override;
    void finish() override;

    double _time = 1.0;
    double _useTime = 0.0;
};

// The hero running faster for a time; the last speed-up posted replaces a running one.
class SpeedUpCtrl : public Control {
public:
    void init(const morvix::Value& data) override;
    void begin() override;
    void update(float dt) override;
    void finish() override;

    double _speed = 0.0;
    double _time = 0.0;
    std::shared_ptr<eng::Sprite> _aniSp;

private:
    void setSpeedUp(bool isIn);
};

// The fallen hero brought back: half its hit points, the enemies on the road around it destroyed, a short
// speed-up, and a moment later the player's pause. It stays the hero's job until another job ends it.
class RebornCtrl : public Control {
public:
    void init(const morvix::Value& data) override;
    void begin() override;
    void finish() override;
    void reborn();

    int _seachNum = 6;
    double _addSpeed = 40.0;
    double _addSpeedTime = 4.0;

private:
    void destroyEnemiesAround();
    // The delayed pause runs on the hero's body and may outlive this controller: it reads only this token.
    std::shared_ptr<bool> _pausePending;
};

// A behaviour shown for the packet's time.
class BehaviourCtrl : public Control {
public:
    void init(const morvix::Value& data) override;
    void begin() override;
    void update(float dt) override;
    void finish() override;

    morvix::Value _name;
    double _time = 0.0;
};
