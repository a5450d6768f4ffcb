// An enemy's bite: it hurts the hero at once and throws itself at the hero's chest, shrinking to nothing, and is used
// up by it. It leaves the level counted out once, also when a swallow stops the bite and its death follows.
#pragma once

#include "app/game/ctrl/control.h"
#include "app/game/ctrl/state/end_token.h"

class AttackCtrl : public Control {
public:
    static constexpr float kLeapTime = 0.2f;

    void construct(Object* owner, const morvix::Value& args) override;
    void init(const morvix::Value& data) override;
    void begin() override { setState(StateType::running); }
    void finish() override;
    // The swallow that stops a bite brings the enemy's death, which counts it out.
    void stop() override;
    void clear() override;

    Object* _tobj = nullptr;
    double _damage = 0.0;

private:
    EndToken<AttackCtrl> _token;
};
