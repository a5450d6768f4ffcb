// The crusher: presses down every few seconds and hits once per press whoever stands in its cell.
#pragma once

#include <memory>
#include <set>

#include "app/game/object/environment_device/env_device_base.h"
#include "app/game/other/enum.h"

class YazhaDevice : public EnvDeviceBase {
public:
    static constexpr float kPressFrame = 0.1f;
    static constexpr int kPressFrames = 5;

    void construct(Object* owner, const morvix::Value& args) override;
    void init(const morvix::Value& args) override;
    void update(float dt) override;

    void CD(float dt);
    void ready();
    void onAttack(float dt);

    double _attack = 0.0;
    double _attackCd = 0.0;
    double _attackCdCount = 0.0;
    SkillState _skillState = SkillState::none;
    std::set<int> _attacked;  // object ids hit by the current press

private:
    void hit(Object& actor);

    std::shared_ptr<eng::Sprite> _sp;
};
