/*
 * Registers five shell and beam classes with the factory, each with a maker that returns a new,
 * default-constructed object. The strings are the keys for making them, so a changed key must also
 * change wherever the class is asked for.
 */
#include "app/game/object/trap/shell_classes.h"

#include "app/game/object/trap/cct_bullet.h"
#include "app/game/object/trap/fire_laser_bullet.h"
#include "app/game/object/trap/frozen_laser_bullet.h"
#include "app/game/object/trap/xpt_bullet.h"
#include "app/game/object/trap/ybt_bullet.h"

void registerShellClasses(TypeFactory<Base>& classes) {
    classes.registerClass("xptBullet", [] { return std::make_unique<xptBullet>(); });
    classes.registerClass("ybtBullet", [] { return std::make_unique<ybtBullet>(); });
    classes.registerClass("cctBullet", [] { return std::make_unique<cctBullet>(); });
    classes.registerClass("FrozenLaserBullet", [] { return std::make_unique<FrozenLaserBullet>(); });
    classes.registerClass("FireLaserBullet", [] { return std::make_unique<FireLaserBullet>(); });
}
