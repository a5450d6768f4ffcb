/*
 * Sets a battle up, drives its frames and keeps its pause state. start wakes the centres and
 * builds the world from the map's layer data; update then advances the battle by the scaled step
 * while it is unpaused, and runs the remaining modules either way. Two kinds of pause share the
 * _gameIsPause flag: pause and resume keep a count, while forcePause and forceResume leave the
 * count alone. Both go through setPaused, which switches the flag, the actions, the skeletons and
 * the sounds together.
 */
#include "app/game/game_ctrl.h"

#include <array>

#include "app/game/center/audio_center.h"
#include "app/game/center/award_center.h"
#include "app/game/center/config_center.h"
#include "app/game/center/dec_frame_center.h"
#include "app/game/center/luck_center.h"
#include "app/game/center/novice_guide_center.h"
#include "app/game/center/object_center.h"
#include "app/game/center/path_finding_center.h"
#include "app/game/center/player_interaction_center.h"
#include "app/game/center/rungame_center.h"
#include "app/game/center/task_center.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/map/map_constructor.h"
#include "app/game/object/environment_device/water_box.h"
#include "app/game/object/roles/test_player.h"
#include "app/game/object/trap/powder_keg.h"
#include "app/game/other/enum.h"
#include "app/ui/game_ui/game_hud.h"
#include "engine/action/action_manager.h"
#include "morvix/log.h"

namespace {

// Kept across battles: paused frames hand it to the bomb and the warning timer.
double s_lastScaledStep = 1.0;

// The hero's idle animations and how often each is drawn (two in three "breath_1").
constexpr std::array<std::string_view, 2> kBreaths = {"breath_1", "breath_2"};
constexpr std::array<double, 2> kBreathWeights = {2.0, 1.0};

}  // namespace

GameCtrl::GameCtrl() : _clearedPrevPos(morvix::Value::newTable()) {
    _clearedPrevPos.set("x", 0);
    _clearedPrevPos.set("y", 0);
    _clearedPrevPos.set("ischk", 0);
}

double GameCtrl::lastScaledStep() {
    return s_lastScaledStep;
}

void GameCtrl::setTimeScale(double scale) {
    g_gameModel->_timeScale = scale;
}

void GameCtrl::clear() {
    if (g_rungameCenter != nullptr) {
        g_rungameCenter->clear();
    }
}

/* BATTLE */

void GameCtrl::start() {
    GameModel& model = *g_gameModel;
    g_decFrameCenter->start();
    if (g_mapConstructor != nullptr) {
        g_mapConstructor->start();
    }
    if (g_pathFinding != nullptr) {
        g_pathFinding->initPathFinding();
    }
    const morvix::Value& layers = g_configCenter->_tiledDataHash;
    createAward(layers["award"]["objects"]);
    createEnvDev(layers["envDev"]["objects"]);
    createTower(layers["tower"]["objects"]);
    createTrap(layers["trap"]["objects"]);
    createPlayer();
    if (g_rungameCenter != nullptr) {
        // Started after the layer objects and the hero are made, so the stage runner begins in a
        // populated world.
        g_rungameCenter->start();
    }
    if (g_playerInteraction != nullptr) {
        g_playerInteraction->start();
    }
    if (g_audioCenter != nullptr) {
        g_audioCenter->start();
    }
    if (g_taskCenter != nullptr) {
        g_taskCenter->start();
    }
    // result() reports running until this flag is set, whatever _result holds.
    _gameIsFinish = false;
    _result = Result::running;
    _isLuckLv = model._lvType == static_cast<int>(LvType::LuckLv);
    if (_isLuckLv && g_luckCenter != nullptr) {
        g_luckCenter->start();
    }
}

void GameCtrl::update(float dt) {
    GameModel& model = *g_gameModel;
    if (!model._gameIsPause) {
        runningFrame(dt);
    } else if (g_powderKeg != nullptr) {
        // The last running frame's step stands in here: if that had dt 0.016 at scale 2, each
        // paused frame moves the bomb on by 0.032.
        g_powderKeg->update(static_cast<float>(s_lastScaledStep));
    }
    if (g_audioCenter != nullptr) {
        // From here on the modules get the raw dt, paused or not, so the time scale does not reach
        // them through their step.
        g_audioCenter->update(dt);
    }
    if (g_mapConstructor != nullptr) {
        g_mapConstructor->update(dt);
    }
    if (g_playerInteraction != nullptr) {
        g_playerInteraction->update(dt);
    }
    if (g_noviceGuideCenter != nullptr) {
        g_noviceGuideCenter->update(dt);
    }
    for (const auto& [id, box] : model._waterBoxList) {
        box->checkLightBox();
    }
    // Has to run in paused frames too, because it ends the pause that goes with a path warning.
    pathWarningTimer(s_lastScaledStep);
}

void GameCtrl::runningFrame(float dt) {
    GameModel& model = *g_gameModel;
    // Wiped before the objects update, so a position recorded during this frame's update is not
    // erased until the next running frame.
    for (auto [item, enemy] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
        static_cast<Object&>(*enemy).setStatus(StatusSlot::prevPos, _clearedPrevPos, true);
    }
    const double step = dt * model._timeScale;
    s_lastScaledStep = step;
    model._gameTime += step;
    const auto scaled = static_cast<float>(step);
    g_objectCenter->update(scaled);
    if (g_rungameCenter != nullptr) {
        g_rungameCenter->update(scaled);
    }
    if (g_awardCenter != nullptr) {
        g_awardCenter->update(scaled);
    }
    g_decFrameCenter->update(scaled);
    idleSwitch(step);
    if (_isLuckLv) {
        if (g_luckCenter != nullptr) {
            g_luckCenter->addLuckGoods(scaled);
            g_luckCenter->luckGoodsUpdate(scaled);
        }
        model.updateRevocationBuild(step);
    }
    if (model._gameUILayer != nullptr) {
        model._gameUILayer->update(scaled);
    }
}

void GameCtrl::idleSwitch(double step) {
    GameModel& model = *g_gameModel;
    TestPlayer* hero = model._player;
    if (hero == nullptr) {
        return;
    }
    model._breathDt += step;
    // The time builds up in other behaviour states too, but a new idle is drawn only in state 1
    // and once the current animation has run its length.
    if (model._breathDt > hero->_curAniTime && model._behaviourActState == 1) {
        const auto pick = g_supFunction->getRdByPro<std::string_view>(std::span(kBreaths), std::span(kBreathWeights));
        hero->setStatus(StatusSlot::curBehaviourState, morvix::Value(pick.value_or(kBreaths[0])));
        model._breathDt = 0.0;
    }
}

void GameCtrl::pathWarningTimer(double step) {
    GameModel& model = *g_gameModel;
    model._fdWarnDt += step;
    if (model._fdWarnDt > model._fdWarnCd) {
        model._fdWarn = true;
    }
    // With a duration of 2 and a cooldown of 10, the warning's pause ends on the first frame past
    // 2. Past the cooldown, _fdWarn is already true and this branch no longer applies.
    if (!model._fdWarn && model._fdWarnDt > model._fdWarnDur && model._gameIsPause && model._fdWarnState == 1) {
        // Cleared before the call, since resume returns ahead of its own reset while other pauses
        // are counted; the timer would then answer one of those on the next frame.
        model._fdWarnState = 0;
        resume();
    }
}

/* PAUSE */

void GameCtrl::setPaused(bool paused) {
    // Flag, freeze and sounds change together here, so callers test the flag first and call this
    // on a real change.
    g_gameModel->_gameIsPause = paused;
    freeze(paused);
    if (g_audioCenter != nullptr) {
        if (paused) {
            g_audioCenter->pauseAllSounds(true);
        } else {
            g_audioCenter->resumeAllSounds(true);
        }
    }
}

void GameCtrl::pause(int) {
    GameModel& model = *g_gameModel;
    // Counted even when the battle already stands still: two pauses make 2, and the first resume
    // merely lowers that to 1. A pause during the bomb's freeze is counted too, without telling
    // the HUD.
    ++model._gamePauseCount;
    if (model._gameIsPause) {
        return;
    }
    setPaused(true);
    if (model._gameUILayer != nullptr) {
        model._gameUILayer->PauseUiAct(true);
    }
}

void GameCtrl::resume() {
    GameModel& model = *g_gameModel;
    // A stray resume would take the count below zero and leave the next pause unanswerable.
    if (model._gamePauseCount == 0) {
        morvix::log("GameCtrl:resume: no pause to resume; ignored");
        return;
    }
    if (--model._gamePauseCount > 0 || !model._gameIsPause) {
        return;
    }
    // Also during the bomb's flight: the bomb flies and explodes on the running battle all the same.
    setPaused(false);
    if (model._gameUILayer != nullptr) {
        model._gameUILayer->PauseUiAct(false);
    }
    // Reached only when the battle really runs again; a resume that leaves pauses counted has
    // returned above, and pending builds stay.
    model.clearRevocationBuild();
    if (g_playerInteraction != nullptr) {
        g_playerInteraction->cancelAllBuild();
    }
    if (model._fdWarnState == 1) {
        model._fdWarnState = 0;
    }
}

void GameCtrl::forcePause() {
    // Under a pause already in force this does nothing, so the count and the sounds are left as
    // they were.
    if (!g_gameModel->_gameIsPause) {
        setPaused(true);
    }
}

void GameCtrl::forceResume() {
    // A counted pause stands until its own resume: a bomb set off from the paused look would otherwise leave the
    // battle running under the pause panel, and the start that follows would find nothing to thaw and leave the
    // ice frame over the running battle.
    if (g_gameModel->_gameIsPause && g_gameModel->_gamePauseCount == 0) {
        setPaused(false);
    }
}

void GameCtrl::UIPause() {
    if (GameHud* hud = g_gameModel->_gameUILayer) {
        hud->pauseCallback(true);
    }
}

void GameCtrl::UIResume() {
    if (GameHud* hud = g_gameModel->_gameUILayer) {
        hud->startCallback(true);
    }
}

void GameCtrl::PauseAllAction() {
    // Stops actions and skeletons alone; _gameIsPause is unchanged, so update goes on advancing
    // the battle.
    freeze(true);
}

void GameCtrl::ResumeAllAction() {
    freeze(false);
}

void GameCtrl::freeze(bool paused) {
    GameModel& model = *g_gameModel;
    const auto apply = [paused](eng::Node& node) {
        // The same test guards pausing and resuming, so a node whose tag is raised to the
        // threshold while frozen would be skipped by the thaw.
        if (node.getTag() >= ThresholdTag || node.getActionManager() == nullptr) {
            return;
        }
        if (paused) {
            node.getActionManager()->pauseTarget(&node);
        } else {
            node.getActionManager()->resumeTarget(&node);
        }
    };
    // The foreground layer is a child of the world layer, so one walk covers both.
    if (model._gameLayer != nullptr) {
        model._gameLayer->forEachDescendant(apply);
    }
    const auto body = [paused](const Object& object) {
        // Skeletons are paused through their own node, whatever its tag; an object without one is
        // passed over.
        if (eng::Node* skeleton = object.skeletonBody()) {
            if (paused) {
                skeleton->pause();
            } else {
                skeleton->resume();
            }
        }
    };
    if (model._player != nullptr && model._player->_isLive) {
        body(*model._player);
    }
    for (auto [item, enemy] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
        if (enemy->_isLive) {
            body(static_cast<const Object&>(*enemy));
        }
    }
}
