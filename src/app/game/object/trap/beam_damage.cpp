/*
 * Gathers update time and releases it as damage.
 */
#include "app/game/object/trap/beam_damage.h"

std::optional<double> BeamDamage::step(double dt, double perSecond) {
    ++_damageEf;
    _dtCnt += dt;
    // With _damageDf at 4, counts 1 to 4 wait and 5 hits.
    if (_damageEf <= _damageDf) return std::nullopt;
    _damageEf = 0;
    const double amount = perSecond * _dtCnt;
    _dtCnt = 0.0;
    return amount;
}
