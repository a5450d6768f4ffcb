// How a laser beam deals its damage per second: one damage call on its first update and then on every fifth,
// carrying the time gathered since the previous one, so the damage is exact whatever the frame rate while the
// damage rule runs only once in five frames.
#pragma once

#include <optional>

class BeamDamage {
public:
    // The damage due on this update, or nothing on an update that only gathers time.
    std::optional<double> step(double dt, double perSecond);

    int _damageDf = 4;  // updates let pass between hits
    int _damageEf = 4;  // updates since the last hit; starts full so the first update hits
    double _dtCnt = 0.0;
};
