/*
 * Turns the fans acting on an actor into one speed term. init() and refresh() add fan ids to the
 * list, update() drops those that are gone or out of range, and a change of fans or of the actor's
 * direction makes the sum be computed afresh. The term is stored under this controller's object
 * id, so finish() must remove it with that same id.
 */
#include "app/game/ctrl/state/wind_state.h"

#include <algorithm>

#include "app/game/ctrl/support/wind_source.h"
#include "app/game/manager/speed_mgr.h"
#include "app/game/object/actor/actor.h"
#include "morvix/assert.h"

namespace {

using morvix::Value;

// For direction values 1 to 4 this swaps 1 with 3 and 2 with 4: for 4, (4 + 1) % 4 + 1 = 2.
Direction opposite(Direction dir) {
    return static_cast<Direction>((enumValue(dir) + 1) % 4 + 1);
}

}  // namespace

void TuiJinCtrl::init(const Value& data) {
    FZ_ASSERT(_object != nullptr && _object->_isLive, "TuiJinCtrl:init: data is error!");
    _speed = data["speed"].asNumber();
    _tobjs.push_back(static_cast<int>(data["tobj"].asNumber()));
    _tobjsLen = 1;
    setState(StateType::ready);
}

void TuiJinCtrl::calSpeed() {
    _curDir = static_cast<Direction>(static_cast<int>(_object->getStatus(StatusSlot::curDir).asNumber()));
    _finalSpeed = 0.0;
    for (const int id : _tobjs) {
        if (const WindSource* fan = WindSource::find(id)) {
            // The sum is what is taken off the speed, so a fan blowing the actor's way counts
            // negative. With 30 from behind and 10 from ahead it is -20, and the negated term
            // passed to the speed manager adds 20.
            if (fan->_dir == _curDir) _finalSpeed -= fan->_speed;
            if (fan->_dir == opposite(_curDir)) _finalSpeed += fan->_speed;
        }
    }
}

void TuiJinCtrl::begin() {
    calSpeed();
    g_speedMgr->setSpeedTerm(static_cast<Actor&>(*_object), _objectId, -_finalSpeed);
    setTuiJin(_curDir);
    setState(StateType::running);
}

void TuiJinCtrl::update(float) {
    bool changed = _object->getStatus(StatusSlot::curDir).asNumber() != enumValue(_curDir);
    const eng::Vec2 at = _object->getPosition();
    const auto gone = std::erase_if(_tobjs, [&](int id) {
        WindSource* const fan = WindSource::find(id);
        if (fan != nullptr && fan->chkAttRange(at)) return false;
        // A fan that still exists but no longer reaches the actor is told to forget it; one that
        // is gone has nobody to tell.
        if (fan != nullptr) fan->removeTriggerObj(*_object);
        return true;
    });
    if (gone != 0) {
        _tobjsLen -= static_cast<int>(gone);
        changed = true;
    }
    // The end is tested before the recomputation, because finish() removes the term anyway.
    if (!_object->_isLive || !_object->_spaceZ.ground || _tobjs.empty()) {
        setState(StateType::finish);
    } else if (changed) {
        refreshSpeed();
    }
}

void TuiJinCtrl::refresh(const Value& data) {
    _tobjs.push_back(static_cast<int>(data["tobj"].asNumber()));
    ++_tobjsLen;
    refreshSpeed();
}

void TuiJinCtrl::refreshSpeed() {
    calSpeed();
    // Set under the same id as in begin(), so the new sum takes the place of the old one.
    g_speedMgr->setSpeedTerm(static_cast<Actor&>(*_object), _objectId, -_finalSpeed);
    // The direction is recorded only by begin(); later updates write None along with the fan count
    // and speed.
    setTuiJin(Direction::None);
}

void TuiJinCtrl::finish() {
    // Fans dropped in update() were told then, so only those still listed need telling here.
    for (const int id : _tobjs) {
        if (WindSource* fan = WindSource::find(id)) fan->removeTriggerObj(*_object);
    }
    _tobjs.clear();
    setTuiJin(Direction::None);
    g_speedMgr->removeSpeedTerm(static_cast<Actor&>(*_object), _objectId);
    Control::finish();
}

void TuiJinCtrl::setTuiJin(Direction dir) {
    const Value record = Value::newTable();
    record.set("dir", enumValue(dir));
    record.set("count", _tobjsLen);
    record.set("value", _speed);
    _object->setStatus(StatusSlot::tuiJin, record, true);
}
