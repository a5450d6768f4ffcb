/*
 * Plans a road path once, then moves the actor's node along it frame by frame until the mover
 * stops; after that the actor stands until its lure's id finds no live trap. The path, the mover
 * built on it and the status marks belong together: plan() sets up all three, pause() gives back
 * only the marks, and finish() drops the rest too. Either begin() or resume() must have planned
 * before update() runs, because update() uses the mover unchecked.
 */
#include "app/game/ctrl/state/lure_state.h"

#include "app/game/center/path_finding_center.h"
#include "app/game/ctrl/state/road_walk.h"
#include "app/game/ctrl/support/pool_lookup.h"
#include "app/game/object/object.h"
#include "app/game/other/support_function.h"
#include "app/game/other/value_point.h"
#include "engine/scene/node.h"
#include "morvix/assert.h"

namespace {

const Object* lureOf(int objectId) {
    return findLive<Object>(PoolId::trap, objectId);
}

}  // namespace

void SeduceCtrl::init(const morvix::Value& data) {
    FZ_ASSERT(_object != nullptr && data["pos"].isTable(), "SeduceCtrl:init: data is error!");
    _tobj = static_cast<int>(data["tobj"].asNumber());
    // A lure that died since it posted is found gone at the walk's first update.
    _destination = value_point::pointOf(data["pos"]);
    // The state only becomes ready here; no path is searched until begin() or an early resume().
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
    // The mover works on a pointer to _path, so the path must be filled first and must not be
    // replaced while the mover lives.
    _moveByPath.emplace(_object, &_path);
    if (!_moveByPath->setPosInfByCurPos()) {
        setState(StateType::finish);
        return;
    }
    setState(StateType::running);
    _marks.hold(*_object, "meihuo", "seduce");
}

void SeduceCtrl::update(float dt) {
    if (lureOf(_tobj) == nullptr) {
        setState(StateType::finish);
        return;
    }
    // The lure test above comes first, so an actor waiting off the road still ends when its lure
    // is gone.
    if (!road_walk::isRoad(_object->getPosition())) {
        if (!_marks._isBreath) _marks.show(*_object, "breath", false);
        return;
    }
    if (_marks._isBreath) _marks.show(*_object, "meihuo", true);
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
    // A step that would land off the road is not applied, so the node keeps its last road point.
    if (road_walk::isRoad(next)) _object->_node->setPosition(next);
}

bool SeduceCtrl::pause() {
    _marks.release(*_object);
    setState(StateType::pause);
    return true;
}

void SeduceCtrl::resume() {
    if (!_moveByPath) {
        plan();
        return;
    }
    // The mover kept its progress through the pause, so only the marks are taken again.
    setState(StateType::running);
    _marks.hold(*_object, "meihuo", "seduce");
}

void SeduceCtrl::finish() {
    if (_object->_isLive) _marks.release(*_object);
    // The mover goes before the path it points to.
    _moveByPath.reset();
    _path.clear();
    _object->setStatus(StatusSlot::inSeduce, false, true);
    Control::finish();
}
