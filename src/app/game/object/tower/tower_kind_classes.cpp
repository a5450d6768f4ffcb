/*
 * Registers eight tower classes together with their skills and the objects those skills belong
 * with, all through one small template. A tower's init names its skill by string, so the tower and
 * the skill must both be known to the registry before that tower is built.
 */
#include "app/game/object/tower/tower_kind_classes.h"

#include "app/game/object/tower/bridge_ta.h"
#include "app/game/object/tower/chuan_ci_ta.h"
#include "app/game/object/tower/dian_feng_shan.h"
#include "app/game/object/tower/fire_laser.h"
#include "app/game/object/tower/frozen_laser.h"
#include "app/game/object/tower/jiasu_ta.h"
#include "app/game/object/tower/pull_ta.h"
#include "app/game/object/tower/push_ta.h"
#include "app/game/object/trap/cct_bullet.h"
#include "app/game/object/trap/fire_laser_bullet.h"
#include "app/game/object/trap/frozen_laser_bullet.h"
#include "app/game/skill/chuanci_attack.h"
#include "app/game/skill/fire_laser_attack.h"
#include "app/game/skill/frozen_laser_attack.h"
#include "app/game/skill/jiasuta_attack.h"
#include "app/game/skill/pull_attack.h"
#include "app/game/skill/push_attack.h"
#include "app/game/skill/tuijin_attack.h"

namespace {

// Kind is fixed at compile time, so the lambda captures nothing and needs only a default
// constructor; classname is the lookup key and is not checked against Kind.
template <class Kind>
void bind(TypeFactory<Base>& classes, const char* classname) {
    classes.registerClass(classname, [] { return std::make_unique<Kind>(); });
}

}  // namespace

void registerTowerKindClasses(TypeFactory<Base>& classes) {
    bind<ChuanCiTa>(classes, "ChuanCiTa");
    bind<DianFengShan>(classes, "DianFengShan");
    bind<BridgeTa>(classes, "BridgeTa");
    bind<JiasuTa>(classes, "JiasuTa");
    bind<FrozenLaser>(classes, "FrozenLaser");
    bind<FireLaser>(classes, "FireLaser");
    bind<PushTa>(classes, "PushTa");
    bind<PullTa>(classes, "PullTa");
    // These keys must equal the strings the towers hand to createSkill: "ChuanCiAttack" comes from
    // ChuanCiTa::init, and "FireLaserAttack" from the FireLaser constructor by way of LaserTower.
    bind<ChuanCiAttack>(classes, "ChuanCiAttack");
    bind<TuiJinAttack>(classes, "TuiJinAttack");
    bind<JiasuTaAttack>(classes, "JiasuTaAttack");
    bind<FrozenLaserAttack>(classes, "FrozenLaserAttack");
    bind<FireLaserAttack>(classes, "FireLaserAttack");
    bind<PushAttack>(classes, "PushAttack");
    bind<PullAttack>(classes, "PullAttack");
    bind<cctBullet>(classes, "cctBullet");
    bind<FrozenLaserBullet>(classes, "FrozenLaserBullet");
    bind<FireLaserBullet>(classes, "FireLaserBullet");
}
