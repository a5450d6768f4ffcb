// The speed rule every slow and boost goes through: an actor's current speed computed afresh from its behaviour,
// the status slots of the glue, the freezing lasers, a speed-up and a run-away, the speed card (for every actor), the
// floors that keep a slowed actor moving, then the actor's lasting terms (wind, speed tower), which no floor bounds.
#pragma once

#include <string_view>

class Actor;
class Object;

class SpeedMgr {
public:
    /* LIFE: nothing is held between calls */
    void start() {}
    void clear() {}

    /* THE RULE */
    // Stores the actor's "inSolwSpeed" (slower than its behaviour's base speed, before the lasting terms) and then
    // its "curSpeed".
    void onSpeed(Actor& actor) const;
    // The behaviour's configured speed; the hurt, lured and fleeing behaviours move at the run speed. 0 when the
    // actor has no such property.
    double getBehaviourSpeed(const Object& actor, std::string_view behaviour) const;

    /* LASTING TERMS: each source holds one and recomputes the speed as it changes */
    void setSpeedTerm(Actor& actor, int sourceId, double amount) const;
    void removeSpeedTerm(Actor& actor, int sourceId) const;
};

inline SpeedMgr* g_speedMgr = nullptr;
