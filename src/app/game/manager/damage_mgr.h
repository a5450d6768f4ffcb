// The damage rule every source of harm goes through: lowers an actor's hit points, gives the enemies' hurt window and
// the hero's hurt reaction, and posts the death state when the hit points reach 0.
#pragma once

#include <optional>

#include "app/game/other/enum.h"

class Object;
class TestPlayer;

class DamageMgr {
public:
    // The tag of the hurt window or reaction on an actor's body; while it runs, further hits do not restart it.
    static constexpr int kHurtActionTag = 101;
    // The hit effect the pins floor puts on its victims: an untyped kill of a victim wearing it counts as the pins'.
    static constexpr int kPinsMarkTag = 110101;
    static constexpr float kHurtTime = 0.4f;

    /* LIFE: nothing is held between calls */
    void start() {}
    void clear() {}

    // Nothing without a victim. The attacker is not used.
    void onDamage(Object* victim, Object* attacker, double amount,
                  std::optional<DamageType> damageType = std::nullopt) const;

private:
    static void startEnemyHurt(Object& enemy);
    static void startHeroHurt(TestPlayer& hero);
    static void postDeath(Object& victim, std::optional<DamageType> damageType);
};

inline DamageMgr* g_damageMgr = nullptr;
