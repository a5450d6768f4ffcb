/*
 * Opens the box once in init and then looks it up by id on every frame, so a box that is gone ends
 * the haul like one that has finished. An early stop cancels the opening first and then shares
 * finish's cleanup.
 */
#include "app/game/ctrl/state/box_state.h"

#include "app/game/ctrl/support/hauled_box.h"
#include "app/game/object/object.h"
#include "morvix/assert.h"

void OpenBoxCtrl::init(const morvix::Value& data) {
    FZ_ASSERT(_object != nullptr && _object->_isLive, "OpenBoxCtrl:init: obj is error!");
    setState(StateType::ready);
    _box = static_cast<int>(data["box"].asNumber());
    _object->setStatus(StatusSlot::curBehaviourState, "la");
    if (HauledBox* box = HauledBox::find(_box)) box->triggerBox();
}

void OpenBoxCtrl::begin() {
    setState(StateType::running);
}

void OpenBoxCtrl::update(float) {
    const HauledBox* box = HauledBox::find(_box);
    if (!_object->_isLive || box == nullptr || box->_isFinish) setState(StateType::finish);
}

void OpenBoxCtrl::finish() {
    // A dead actor's behaviour state is left as it stands.
    if (_object->_isLive) _object->setStatus(StatusSlot::curBehaviourState, false);
    Control::finish();
}

void OpenBoxCtrl::stop() {
    if (HauledBox* box = HauledBox::find(_box)) box->CancelTriggerBox();
    finish();
}
