// An actor swallowed by a fire trap (type 1), a black hole (type 2) or a retracting bridge (no type): a short effect,
// then lethal damage of the swallow's kind, which brings the death that fits it.
#pragma once

#include <optional>

#include "app/game/ctrl/control.h"

class DevourCtrl : public Control {
public:
    static constexpr double kDamage = 9999999.0;
    static constexpr double kDuration = 1.5;
    static constexpr double kWaterDuration = 0.2;

    void construct(Object* owner, const morvix::Value& args) override;
    void init(const morvix::Value& data) override;
    void begin() override;
    void update(float dt) override;
    void finish() override;

    int _type = 0;
    std::optional<eng::Vec2> _pos;
    double _duration = kDuration;
    double _durationCount = 0.0;

private:
    bool _begun = false;
    bool _setJob = false;
};
