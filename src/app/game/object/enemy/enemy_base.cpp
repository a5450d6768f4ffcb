/*
 * Keeps two shared records of GameModel in step with an enemy: the per-cell index and the live
 * count. The cell is worked out at construction, filed by init, refiled by update after a move and
 * dropped by clear. Leaving the counts is a separate step, countOut, which clear does not take.
 */
#include "app/game/object/enemy/enemy_base.h"

#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/object/roles/test_player.h"
#include "app/game/other/enum.h"
#include "app/ui/game_ui/game_hud.h"

namespace {

eng::Vec2 pointOf(const morvix::Value& point) {
    return {static_cast<float>(point["x"].asNumber(0.0)), static_cast<float>(point["y"].asNumber(0.0))};
}

}  // namespace

void EnemyBase::construct(Object* owner, const morvix::Value& args) {
    Actor::construct(owner, args);
    if (g_supFunction != nullptr) _posNo = g_supFunction->getMapNoByPoint(pointOf(args["pos"])).value_or(0);
}

void EnemyBase::init(const morvix::Value&) {
    _group = Group::Enemy;
    GameModel& model = *g_gameModel;
    _target = model._player;
    // Needs _posNo from construct; update later compares against the same field to know which cell
    // to leave.
    model.setEnemyNoData(_posNo, this);
    ++model._liveEnemyCount;
}

void EnemyBase::update(float dt) {
    Actor::update(dt);
    // Off the map (pushed into the sea beyond an edge) it stands in no cell, so nothing aims at it by a cell of the
    // row beside.
    const int no = g_supFunction->getMapNoByPoint(getPosition()).value_or(0);
    if (no == _posNo) return;
    g_gameModel->setEnemyNoData(no, this, _posNo);
    _posNo = no;
}

void EnemyBase::clear() {
    if (g_gameModel != nullptr) {
        // Looking up with find adds no empty entry for a cell that was never filed.
        if (const auto cell = g_gameModel->_enemyNoSet.find(_posNo); cell != g_gameModel->_enemyNoSet.end()) {
            cell->second.erase(_objectId);
        }
    }
    Actor::clear();
}

bool EnemyBase::countOut() {
    // The flag is set before the counts drop, so a second call returns false and cannot subtract
    // twice.
    if (_countedOut) return false;
    _countedOut = true;
    GameModel& model = *g_gameModel;
    --model._liveEnemyCount;
    --model._lvRemainEnemyCount;
    if (model._gameUILayer != nullptr) model._gameUILayer->setCurEnemyPercentage();
    return true;
}

void EnemyBase::setMsg(std::string_view name, const morvix::Value& data) {
    Actor::setMsg(name, data);
    if (name == EventType::RunAway && _logicCtrl != nullptr) {
        _logicCtrl->addWaitStatus(createStateData("runAway", "RunAwayCtrl", data));
    }
}
