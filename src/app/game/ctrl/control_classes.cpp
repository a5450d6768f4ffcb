/*
 * Fills a type factory with creators for the controllers, each stored under the class name that
 * later picks it. The two functions are layered: the larger one calls the smaller and then adds
 * the jobs. Each creator is a lambda without captures that returns a default-constructed object in
 * a std::unique_ptr, so a controller knows neither its actor nor its data until construct and init
 * run.
 */
#include "app/game/ctrl/control_classes.h"

#include "app/game/ctrl/listener/behaviour_listener.h"
#include "app/game/ctrl/listener/hp_listener.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/ctrl/state/attack_ctrl.h"
#include "app/game/ctrl/state/box_state.h"
#include "app/game/ctrl/state/chase_ctrl.h"
#include "app/game/ctrl/state/conveyor_state.h"
#include "app/game/ctrl/state/death_ctrl.h"
#include "app/game/ctrl/state/devour_ctrl.h"
#include "app/game/ctrl/state/flight_state.h"
#include "app/game/ctrl/state/floor_states.h"
#include "app/game/ctrl/state/forced_moves.h"
#include "app/game/ctrl/state/go_to_pos_ctrl.h"
#include "app/game/ctrl/state/lure_state.h"
#include "app/game/ctrl/state/teleport_state.h"
#include "app/game/ctrl/state/timed_states.h"
#include "app/game/ctrl/state/wind_state.h"

// Registers no job, so a caller can put its own classes under the job names without a name being
// registered twice.
void registerRunnerClasses(TypeFactory<Base>& classes) {
    classes.registerClass("LogicCtrl", [] { return std::make_unique<LogicCtrl>(); });
    classes.registerClass("BehaviourListener", [] { return std::make_unique<BehaviourListener>(); });
    classes.registerClass("HpListener", [] { return std::make_unique<HpListener>(); });
}

void registerControlClasses(TypeFactory<Base>& classes) {
    // The shared part comes from one place: a listener added to registerRunnerClasses reaches the
    // full set too and must not be listed again here.
    registerRunnerClasses(classes);
    // Walking, attacking, dying and being swallowed.
    classes.registerClass("ChaseCtrl", [] { return std::make_unique<ChaseCtrl>(); });
    classes.registerClass("GoToPosCtrl", [] { return std::make_unique<GoToPosCtrl>(); });
    classes.registerClass("AttackCtrl", [] { return std::make_unique<AttackCtrl>(); });
    classes.registerClass("DeathCtrl", [] { return std::make_unique<DeathCtrl>(); });
    classes.registerClass("DevourCtrl", [] { return std::make_unique<DevourCtrl>(); });
    // The states traps, towers and devices put actors into.
    classes.registerClass("SeduceCtrl", [] { return std::make_unique<SeduceCtrl>(); });
    // The string is the key a state packet's class name has to match exactly. Nothing ties it to
    // the type inside the lambda, so renaming the class alone leaves the old key in force.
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
    // A further job needs a line here and its header among the includes, because make_unique needs
    // the complete type.
    classes.registerClass("OpenBoxCtrl", [] { return std::make_unique<OpenBoxCtrl>(); });
}
