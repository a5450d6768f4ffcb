// What the floor does to an actor standing on it: glue slows it, ground spikes sting it, ice lets it slide straight
// on. None of them can wait on a stack.
#pragma once

#include <memory>

#include "app/game/ctrl/control.h"
#include "app/game/other/enum.h"

namespace eng {
class Sprite;
}

// Slowed while its cell holds glue.
class InGlueFloorCtrl : public Control {
public:
    void init(const morvix::Value& data) override;
    void begin() override;
    void update(float dt) override;
    void finish() override;

    double _percentSpend = 1.0;  // the share of the walking speed the actor keeps
    std::shared_ptr<eng::Sprite> _aniSp;

private:
    void setInGlue(bool isIn, double value);
};

// An enemy stung by ground spikes: pain, or its death when the trap's coming damage will kill it.
class InSpikeCtrl : public Control {
public:
    void init(const morvix::Value& data) override;
    void begin() override;
    void update(float dt) override;
    void finish() override;

    double _damage = 0.0;
    double _duration = 1.0;
    double _elapse = 0.0;
    bool _willDead = false;
};

// A running enemy on ice sliding straight on, while on ice and for two grid widths beyond, unless the road ends.
class SlideCtrl : public Control {
public:
    void init(const morvix::Value& data) override;
    void begin() override;
    void update(float dt) override;
    void finish() override;

    double _slideGrid = 2.0;
    double _slideSpeed = 0.0;
    Direction _slideDir = Direction::None;
    double _slideTime = 0.0;
    double _slideTimeCount = 0.0;
};

// The discomfort a slowing floor gives an actor hit meanwhile: at most once per second of it.
void refreshDiscomfort(Object& actor);
