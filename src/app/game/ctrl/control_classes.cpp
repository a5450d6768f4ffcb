#include "app/game/ctrl/control_classes.h"

#include "app/game/ctrl/logic_ctrl.h"

void registerControlClasses(TypeFactory<Base>& classes) {
    classes.registerClass("LogicCtrl", [] { return std::make_unique<LogicCtrl>(); });
}
