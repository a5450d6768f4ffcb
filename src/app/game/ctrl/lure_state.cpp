/*
 * Walks an actor along a found path to the position of a trap and keeps it there until the trap is
 * gone. init fixes the destination, begin plans the path, and update takes the steps. A pause
 * gives back the behaviour and job statuses but keeps the path, so resume can go on with it;
 * inSeduce stays set from init until finish, through pauses too.
 */
#include "app/game/ctrl/lure_state.h"

#include "app/game/center/path_finding_center.h"
#include "app/game/ctrl/support/battle_cells.h"
#include "app/game/ctrl/support/pool_lookup.h"
#include "app/game/object/object.h"
#include "app/game/other/support_function.h"
#include "engine/scene/node.h"
#include "morvix/assert.h"

namespace {

const Object* lureOf(int objectId) {
    // Looked up by id at each use instead of keeping a pointer, so that a trap that is gone shows
    // up as null.
    return findLive<Object>(PoolId::trap, objectId);
}

}  // namespace

void SeduceCtrl::init(const morvix::Value& data) {
    _tobj = static_cast<int>(data["tobj"].asNumber());
    const Object* lure = lureOf(_tobj);
    FZ_ASSERT(_object != nullptr && lure != nullptr, "SeduceCtrl:init: data is error!");
    // Taken once: the path leads to where the trap stood at this moment.
    _destination = lure->getPosition();
    setState(StateType::ready);
    _object->setStatus(StatusSlot::inSeduce, true, true);
}

void SeduceCtrl::begin() {
    plan();
}

void SeduceCtrl::plan() {
    if (!g_pathFinding->getPathByPos(_object->getPosition(), _destination, _path)) {
        setState(StateType::finish);
        return;
    }
    _moveByPath.emplace(_object, &_path);
    if (!_moveByPath->setPosInfByCurPos()) {
        setState(StateType::finish);
        return;
    }
    setState(StateType::running);
    holdStatuses();
}

void SeduceCtrl::update(float dt) {
    if (lureOf(_tobj) == nullptr) {
        setState(StateType::finish);
        return;
    }
    // Off the road the actor stands breathing and takes no step; back on it, the charmed animation
    // returns and the walk goes on. The _isBreath tests set the behaviour once per change, not on
    // each frame.
    if (!battle_cells::onRoad(battle_cells::cellOf(*_object))) {
        if (!_isBreath) show("breath", false);
        return;
    }
    if (_isBreath) show("meihuo", true);
    if (!_moveByPathState) return;
    if (_moveByPath->run(dt) != MoveByPath::Result::moved) {
        // At the lure, or unable to go on: it stands there charmed.
        _moveByPathState = false;
        return;
    }
    const double angle = _moveByPath->_moveAngle.value_or(0.0);
    _object->setStatus(StatusSlot::curAngle, angle, true);
    _object->setStatus(StatusSlot::curDir, enumValue(SupportFunction::getDirByAngle(angle)), true);
    const eng::Vec2 next = _moveByPath->_curPos;
    // A step that would leave the road is not taken: the angle and direction are set, but the node
    // stays where it is.
    if (battle_cells::onRoad(g_supFunction->getNoByPoint(next))) _object->_node->setPosition(next);
}

void SeduceCtrl::show(const char* behaviour, bool moving) {
    _object->setStatus(StatusSlot::curBehaviourState, behaviour);
    _isMove = moving;
    _isBreath = !moving;
}

void SeduceCtrl::holdStatuses() {
    // Both flags are false at the first start and after releaseStatuses, so a second call without
    // a release between them sets nothing again.
    if (!_isMove && !_isBreath) show("meihuo", true);
    if (!_isGoToPos) {
        _object->setStatus(StatusSlot::curJob, "seduce");
        _isGoToPos = true;
    }
}

void SeduceCtrl::releaseStatuses() {
    if (_isMove || _isBreath) _object->setStatus(StatusSlot::curBehaviourState, false);
    if (_isGoToPos) _object->setStatus(StatusSlot::curJob, false);
    _isMove = _isBreath = _isGoToPos = false;
}

bool SeduceCtrl::pause() {
    releaseStatuses();
    setState(StateType::pause);
    return true;
}

void SeduceCtrl::resume() {
    // No mover means the job was paused before plan had made one.
    if (!_moveByPath) {
        plan();
        return;
    }
    setState(StateType::running);
    holdStatuses();
}

void SeduceCtrl::finish() {
    if (_object->_isLive) releaseStatuses();
    // The mover was given a pointer to _path, so it goes before the path is emptied.
    _moveByPath.reset();
    _path.clear();
    _object->setStatus(StatusSlot::inSeduce, false, true);
    Control::finish();
}
