#include "app/game/ctrl/control_classes.h"

#include "app/game/ctrl/listener/behaviour_listener.h"
#include "app/game/ctrl/listener/hp_listener.h"
#include "app/game/ctrl/logic_ctrl.h"

void registerControlClasses(TypeFactory<Base>& classes) {
    classes.registerClass("LogicCtrl", [] { return std::make_unique<LogicCtrl>(); });
    classes.registerClass("BehaviourListener", [] { return std::make_unique<BehaviourListener>(); });
    classes.registerClass("HpListener", [] { return std::make_unique<HpListener>(); });
}
