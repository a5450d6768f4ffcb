// A trap whose search for enemies runs only on the frames the decimation centre grants it (the lure and the
// cooldown traps); its timers still run on every update.
#pragma once

#include "app/game/object/trap/trap_base.h"

class DecimatedTrap : public TrapBase {
public:
    void init(const morvix::Value& args) override;
    void die() override;

protected:
    bool searchDue() const;
};
