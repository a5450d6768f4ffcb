/*
 * Sets up an actor's helpers on top of the base object: the object centre creates its logic
 * controller and then its behaviour listener, both bound to this actor.
 */
#include "app/game/object/actor/actor.h"

#include "app/game/center/object_center.h"
#include "app/game/ctrl/listener/behaviour_listener.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/object/skin/skin_base.h"
#include "engine/skeleton/skeleton_animation.h"

void Actor::construct(Object* owner, const morvix::Value& args) {
    Object::construct(owner, args);
    _logicCtrl = static_cast<LogicCtrl*>(g_objectCenter->create(TypeInfo::get("LogicCtrl"), *this));
    const morvix::Value& award = args["award"];
    // Anything but a table becomes a new empty one, so _awards is a table either way.
    _awards = award.isTable() ? award : morvix::Value::newTable();
    _behaviourListerner =
        static_cast<BehaviourListener*>(g_objectCenter->create(TypeInfo::get("BehaviourListener"), *this));
}

eng::Node* Actor::skeletonBody() const {
    return _skin != nullptr ? _skin->_skeleton.get() : nullptr;
}
