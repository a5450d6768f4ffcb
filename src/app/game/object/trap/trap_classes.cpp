/*
 * Binds ten class-name strings to functions that each build a new trap and hand over its
 * ownership. Nothing is built at registration; a trap comes into being when its function is
 * called.
 */
#include "app/game/object/trap/trap_classes.h"

#include "app/game/object/trap/bu_shou_jia.h"
#include "app/game/object/trap/delayed_sounder.h"
#include "app/game/object/trap/devour_trap.h"
#include "app/game/object/trap/glue_floor.h"
#include "app/game/object/trap/pins_floor.h"
#include "app/game/object/trap/powder_keg.h"
#include "app/game/object/trap/rolling_stone.h"
#include "app/game/object/trap/smooth_floor.h"
#include "app/game/object/trap/spike_weed.h"
#include "app/game/object/trap/throw_trap.h"

// The strings are lookup keys of their own, so renaming a C++ class does not change the name it is
// made by. The lambdas capture nothing and stay usable after this function returns. The full trap
// headers are needed above because each unique_ptr is converted to one of Base.
void registerTrapClasses(TypeFactory<Base>& classes) {
    classes.registerClass("BuShouJia", [] { return std::make_unique<BuShouJia>(); });
    classes.registerClass("GlueFloor", [] { return std::make_unique<GlueFloor>(); });
    classes.registerClass("PinsFloor", [] { return std::make_unique<PinsFloor>(); });
    classes.registerClass("SmoothFloor", [] { return std::make_unique<SmoothFloor>(); });
    classes.registerClass("DevourTrap", [] { return std::make_unique<DevourTrap>(); });
    classes.registerClass("SpikeWeed", [] { return std::make_unique<SpikeWeed>(); });
    classes.registerClass("DelayedSounder", [] { return std::make_unique<DelayedSounder>(); });
    classes.registerClass("PowderKeg", [] { return std::make_unique<PowderKeg>(); });
    classes.registerClass("RollingStone", [] { return std::make_unique<RollingStone>(); });
    classes.registerClass("ThrowTrap", [] { return std::make_unique<ThrowTrap>(); });
}
