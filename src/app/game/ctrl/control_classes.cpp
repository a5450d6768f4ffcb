#include "app/game/ctrl/control_classes.h"

#include "app/game/ctrl/listener/behaviour_listener.h"
#include "app/game/ctrl/listener/hp_listener.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/ctrl/state/attack_ctrl.h"
#include "app/game/ctrl/state/chase_ctrl.h"
#include "app/game/ctrl/state/death_ctrl.h"
#include "app/game/ctrl/state/devour_ctrl.h"
#include "app/game/ctrl/state/go_to_pos_ctrl.h"

void registerRunnerClasses(TypeFactory<Base>& classes) {
    classes.registerClass("LogicCtrl", [] { return std::make_unique<LogicCtrl>(); });
    classes.registerClass("BehaviourListener", [] { return std::make_unique<BehaviourListener>(); });
    classes.registerClass("HpListener", [] { return std::make_unique<HpListener>(); });
}

void registerControlClasses(TypeFactory<Base>& classes) {
    registerRunnerClasses(classes);
    // Walking, attacking, dying and being swallowed.
    classes.registerClass("ChaseCtrl", [] { return std::make_unique<ChaseCtrl>(); });
    classes.registerClass("GoToPosCtrl", [] { return std::make_unique<GoToPosCtrl>(); });
    classes.registerClass("AttackCtrl", [] { return std::make_unique<AttackCtrl>(); });
    classes.registerClass("DeathCtrl", [] { return std::make_unique<DeathCtrl>(); });
    classes.registerClass("DevourCtrl", [] { return std::make_unique<DevourCtrl>(); });
}
