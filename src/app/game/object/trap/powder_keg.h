// The screen bomb: freezes the battle, flies a missile across the screen, explodes and kills every enemy, then lets
// the battle run again. It lies on the battle HUD, whose actions the battle's pause leaves running, and the battle
// director updates it on the paused frames.
#pragma once

#include <memory>

#include "app/game/object/trap/trap_base.h"

namespace eng {
class Sprite;
}

class PowderKeg : public TrapBase {
public:
    static constexpr double kDamage = 999999999.0;

    // The show starts at once; the HUD's button passes no record.
    void construct(Object* owner, const morvix::Value& args) override;
    // Turns the missile to its heading; nothing in it depends on the step, which is stale on paused frames.
    void update(float dt) override;
    void die() override;
    void clear() override;

    void boom();
    // Every enemy of the pool, live or not, dies burnt, whatever state holds it.
    void enemyDie();

    std::shared_ptr<eng::Sprite> _missile;
    eng::Vec2 _lastPos;
};

// Set while a bomb is on its way; the bomb clears it when it is done.
inline PowderKeg* g_powderKeg = nullptr;
