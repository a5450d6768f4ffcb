// The conveyor belt: while it runs, every actor on the ground on one of its cells is carried along its direction,
// and its pattern scrolls the way it carries. A switch starts and stops it; it is walkable road from the start.
#pragma once

#include <memory>
#include <vector>

#include "app/game/ctrl/support/carrying_belt.h"
#include "app/game/object/environment_device/env_device_base.h"
#include "app/game/object/environment_device/switchable_device.h"
#include "app/game/other/enum.h"
#include "app/game/other/state_data.h"
#include "engine/base/rect.h"

class Conveyor : public EnvDeviceBase, public SwitchableDevice, public CarryingBelt {
public:
    void construct(Object* owner, const morvix::Value& args) override;
    void init(const morvix::Value& args) override;
    void update(float dt) override;

    /* CARRYING */
    // Posts the carry to every grounded actor on the belt that is not carried yet, enemies first.
    void onAttack();
    void UVAct(float dt);

    /* SWITCHING: a belt changes at once, so it is never busy */
    bool getIsBusy() const override { return false; }
    void startChange() override { _hasTriggre = !_hasTriggre; }

    double _speed = 0.0;
    Direction _dir = Direction::Down;
    int _tiledId = 0;
    std::vector<int> _Nos;
    float _v = 0.0f;
    float _uvSpeed = 50.0f;
    eng::Rect _texRect;

private:
    bool carries(const Object& actor, int cell) const;
    void buildLooks();

    std::shared_ptr<eng::Sprite> _sp;
    std::shared_ptr<eng::Sprite> board1;
    std::shared_ptr<eng::Sprite> board2;
    StateData _packet;  // the same carry for every actor and frame
};
