/*
 * Registers a maker for each of ten tower classes, so that a tower can be made from its class
 * name.
 */
#include "app/game/object/tower/tower_classes.h"

#include "app/game/object/tower/bridge_ta.h"
#include "app/game/object/tower/chuan_ci_ta.h"
#include "app/game/object/tower/dian_feng_shan.h"
#include "app/game/object/tower/fire_laser.h"
#include "app/game/object/tower/frozen_laser.h"
#include "app/game/object/tower/jiasu_ta.h"
#include "app/game/object/tower/pull_ta.h"
#include "app/game/object/tower/push_ta.h"
#include "app/game/object/tower/xiao_pao_ta.h"
#include "app/game/object/tower/yin_bo_ta.h"

// The makers pass no arguments, so each class needs a default constructor; FrozenLaser and
// FireLaser fix their turn and skill class there. The cell and the record reach a tower only
// later, through construct and init. Every call gives a new object, owned by the caller through
// its unique_ptr. XiaoPaoTa and YinBoTa are registered here but not in registerTowerKindClasses.
void registerTowerClasses(TypeFactory<Base>& classes) {
    classes.registerClass("XiaoPaoTa", [] { return std::make_unique<XiaoPaoTa>(); });
    classes.registerClass("YinBoTa", [] { return std::make_unique<YinBoTa>(); });
    classes.registerClass("ChuanCiTa", [] { return std::make_unique<ChuanCiTa>(); });
    classes.registerClass("DianFengShan", [] { return std::make_unique<DianFengShan>(); });
    classes.registerClass("BridgeTa", [] { return std::make_unique<BridgeTa>(); });
    classes.registerClass("JiasuTa", [] { return std::make_unique<JiasuTa>(); });
    classes.registerClass("FrozenLaser", [] { return std::make_unique<FrozenLaser>(); });
    classes.registerClass("FireLaser", [] { return std::make_unique<FireLaser>(); });
    classes.registerClass("PushTa", [] { return std::make_unique<PushTa>(); });
    classes.registerClass("PullTa", [] { return std::make_unique<PullTa>(); });
}
