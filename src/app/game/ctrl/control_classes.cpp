#include "app/game/ctrl/control_classes.h"

#include "app/game/ctrl/box_state.h"
#include "app/game/ctrl/conveyor_state.h"
#include "app/game/ctrl/flight_state.h"
#include "app/game/ctrl/floor_states.h"
#include "app/game/ctrl/forced_moves.h"
#include "app/game/ctrl/listener/behaviour_listener.h"
#include "app/game/ctrl/listener/hp_listener.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/ctrl/lure_state.h"
#include "app/game/ctrl/teleport_state.h"
#include "app/game/ctrl/timed_states.h"
#include "app/game/ctrl/wind_state.h"

void registerControlClasses(TypeFactory<Base>& classes) {
    classes.registerClass("LogicCtrl", [] { return std::make_unique<LogicCtrl>(); });
    classes.registerClass("BehaviourListener", [] { return std::make_unique<BehaviourListener>(); });
    classes.registerClass("HpListener", [] { return std::make_unique<HpListener>(); });
    // The states traps, towers and devices put actors into.
    classes.registerClass("SeduceCtrl", [] { return std::make_unique<SeduceCtrl>(); });
    classes.registerClass("RunAwayCtrl", [] { return std::make_unique<RunAwayCtrl>(); });
    classes.registerClass("ImprisonCtrl", [] { return std::make_unique<ImprisonCtrl>(); });
    classes.registerClass("YiWeningCtrl", [] { return std::make_unique<YiWeningCtrl>(); });
    classes.registerClass("SpeedUpCtrl", [] { return std::make_unique<SpeedUpCtrl>(); });
    classes.registerClass("RebornCtrl", [] { return std::make_unique<RebornCtrl>(); });
    classes.registerClass("BehaviourCtrl", [] { return std::make_unique<BehaviourCtrl>(); });
    classes.registerClass("InGlueFloorCtrl", [] { return std::make_unique<InGlueFloorCtrl>(); });
    classes.registerClass("InSpikeCtrl", [] { return std::make_unique<InSpikeCtrl>(); });
    classes.registerClass("SlideCtrl", [] { return std::make_unique<SlideCtrl>(); });
    classes.registerClass("InConveyorFloorCtrl", [] { return std::make_unique<InConveyorFloorCtrl>(); });
    classes.registerClass("TuiJinCtrl", [] { return std::make_unique<TuiJinCtrl>(); });
    classes.registerClass("PushCtrl", [] { return std::make_unique<PushCtrl>(); });
    classes.registerClass("PullCtrl", [] { return std::make_unique<PullCtrl>(); });
    classes.registerClass("JumpCtrl", [] { return std::make_unique<JumpCtrl>(); });
    classes.registerClass("ThrowCtrl", [] { return std::make_unique<ThrowCtrl>(); });
    classes.registerClass("ChuanSongCtrl", [] { return std::make_unique<ChuanSongCtrl>(); });
    classes.registerClass("OpenBoxCtrl", [] { return std::make_unique<OpenBoxCtrl>(); });
}
