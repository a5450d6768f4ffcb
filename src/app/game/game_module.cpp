/*
 * Builds the battle's singletons into one static holder, points the globals at them, and takes
 * both down again when the battle ends. Entering goes through own, which fills an owner and its
 * global together; leaving mostly goes through release, which clears the object, nulls the global
 * and then destroys the object. The order of leaving is its own and not the reverse of entering.
 * The controller and the draw-order centre break the pattern, since their objects outlive their
 * clear().
 */
#include "app/game/game_module.h"

#include <memory>

#include "app/game/center/award_center.h"
#include "app/game/center/config_center.h"
#include "app/game/center/dec_frame_center.h"
#include "app/game/center/effect_center.h"
#include "app/game/center/luck_center.h"
#include "app/game/center/novice_guide_center.h"
#include "app/game/center/object_center.h"
#include "app/game/center/path_finding_center.h"
#include "app/game/center/player_interaction_center.h"
#include "app/game/center/rungame_center.h"
#include "app/game/center/skill_center.h"
#include "app/game/center/task_center.h"
#include "app/game/center/zorder_center.h"
#include "app/game/ctrl/control_classes.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/manager/damage_mgr.h"
#include "app/game/manager/speed_mgr.h"
#include "app/game/map/map_constructor.h"
#include "app/game/object/actor/actor_classes.h"
#include "app/game/object/environment_device/device_classes.h"
#include "app/game/object/skin/skin_classes.h"
#include "app/game/object/tower/tower_classes.h"
#include "app/game/object/trap/shell_classes.h"
#include "app/game/object/trap/trap_classes.h"
#include "app/game/other/fsm_table.h"
#include "app/game/skill/skill_classes.h"

namespace {

// The owners of the battle singletons the game builds; their globals point into them while a battle lives.
struct BattleModules {
    std::unique_ptr<GameModel> model;
    std::unique_ptr<GameCtrl> ctrl;
    std::unique_ptr<ObjectCenter> objects;
    std::unique_ptr<PathFinding> pathFinding;
    std::unique_ptr<DamageMgr> damage;
    std::unique_ptr<SpeedMgr> speed;
    std::unique_ptr<SkillCenter> skills;
    // Outlives its battle: the draw order stays readable until the next battle replaces it.
    std::unique_ptr<ZorderCenter> zorder;
    std::unique_ptr<DecFrameCenter> decFrame;
    std::unique_ptr<NoviceGuideCenter> guide;
    std::unique_ptr<PlayerInteractionCenter> interaction;
    std::unique_ptr<MapConstructor> map;
    std::unique_ptr<RungameCenter> rungame;
    std::unique_ptr<TaskCenter> tasks;
    std::unique_ptr<EffectCenter> effects;
    std::unique_ptr<AwardCenter> awards;
    std::unique_ptr<LuckCenter> luck;
};

// Created on first use and kept until the process ends, when whatever an owner still holds is
// destroyed.
BattleModules& modules() {
    static BattleModules held;
    return held;
}

// Clears a centre the battle reaches through an interface and forgets it.
template <class Centre>
void release(Centre*& global) {
    // The global is nulled after clear(), so code that clear() runs can still reach the centre
    // through it. A null global is skipped, which makes a second exit harmless here.
    if (global != nullptr) {
        global->clear();
        global = nullptr;
    }
}

// The same for a centre the module owns, which then goes.
template <class Centre>
void release(Centre*& global, std::unique_ptr<Centre>& owner) {
    // By the time the destructor runs the global is already null, so code reached from it must
    // test the global.
    release(global);
    owner.reset();
}

template <class Centre>
void own(Centre*& global, std::unique_ptr<Centre>& owner) {
    // The new object is complete before the global points at it, so a constructor can't find
    // itself there. An object still held is destroyed by this assignment without a call of clear()
    // from here.
    owner = std::make_unique<Centre>();
    global = owner.get();
}

}  // namespace

void registerGameClasses(TypeFactory<Base>& classes) {
    registerControlClasses(classes);
    registerSkinClasses(classes);
    registerActorClasses(classes);
    registerTrapClasses(classes);
    registerDeviceClasses(classes);
    registerSkillClasses(classes);
    registerTowerClasses(classes);
    registerShellClasses(classes);
}

void loadGameModules() {
    // The static's initialiser runs on the first call and later calls skip it; if it throws, the
    // next call tries again.
    static const bool loaded = [] {
        registerGameClasses(ObjectCenter::classes());
        fsmTables();
        return true;
    }();
    (void)loaded;
}

// Expects exitGameModule to have run since the last battle, because own does not clear what it
// replaces.
void initGameModule() {
    BattleModules& held = modules();
    // The model first: later constructors read it.
    own(g_gameModel, held.model);
    own(g_gameCtrl, held.ctrl);
    own(g_objectCenter, held.objects);
    own(g_pathFinding, held.pathFinding);
    own(g_rungameCenter, held.rungame);
    own(g_playerInteraction, held.interaction);
    own(g_damageMgr, held.damage);
    own(g_speedMgr, held.speed);
    own(g_skillCenter, held.skills);
    own(g_effectCenter, held.effects);
    own(g_awardCenter, held.awards);
    own(g_luckCenter, held.luck);
    own(g_zorderCenter, held.zorder);
    own(g_decFrameCenter, held.decFrame);
    own(g_noviceGuideCenter, held.guide);
    own(g_taskCenter, held.tasks);
    // Last: it picks its theme from the model.
    own(g_mapConstructor, held.map);
}

void exitGameModule() {
    BattleModules& held = modules();
    // The controller is cleared first and its global nulled, but the object itself stays alive
    // until the end of this function.
    if (g_gameCtrl != nullptr) {
        g_gameCtrl->clear();
        g_gameCtrl = nullptr;
    }
    // These two are not built by initGameModule, so they are cleared for the next battle and their
    // globals stay set.
    if (g_configCenter != nullptr) {
        g_configCenter->clear();
    }
    if (g_supFunction != nullptr) {
        g_supFunction->clear();
    }
    // From here on the managers vanish one by one while the objects and the model still exist, so
    // code run by a later clear() can meet null globals such as g_damageMgr.
    release(g_pathFinding, held.pathFinding);
    release(g_rungameCenter, held.rungame);
    release(g_mapConstructor, held.map);
    release(g_damageMgr, held.damage);
    release(g_speedMgr, held.speed);
    release(g_playerInteraction, held.interaction);
    release(g_skillCenter, held.skills);
    release(g_effectCenter, held.effects);
    release(g_awardCenter, held.awards);
    // The objects are cleared while the model is still reachable; the model goes after them. Once
    // g_gameModel is null, a hero hurt reaction that ends late finds no model and does nothing.
    if (g_objectCenter != nullptr) {
        g_objectCenter->clear();
        g_objectCenter = nullptr;
        held.objects.reset();
    }
    if (g_gameModel != nullptr) {
        g_gameModel->clear();
        g_gameModel = nullptr;
        held.model.reset();
    }
    release(g_noviceGuideCenter, held.guide);
    // Neither the global nor the owner is dropped, so g_zorderCenter stays non-null between
    // battles.
    if (g_zorderCenter != nullptr) {
        g_zorderCenter->clear();
    }
    release(g_luckCenter, held.luck);
    if (g_decFrameCenter != nullptr) {
        g_decFrameCenter->clear();
        g_decFrameCenter = nullptr;
        held.decFrame.reset();
    }
    release(g_taskCenter, held.tasks);
    // Last, because the director itself may be what asked to leave.
    held.ctrl.reset();
}
