/*
 * Holds what battle objects share: a scene node, a property table, status slots, named messages
 * and the draw order. A status set goes through setStatus, which updates the slot's entry and then
 * fires the slot's event with the value getStatus now reads. Events and message slots are made
 * when first asked for, so sets and messages without receivers end quietly. die only flags the
 * object and tells its listeners; the node stays until clear.
 */
#include "app/game/object/object.h"

#include "app/game/center/zorder_center.h"
#include "engine/scene/node.h"

Object::Object() : _fsmTable(&getFsmTable(false)), _properties(morvix::Value::newTable()), _node(eng::Node::create()) {}

Object::~Object() = default;

void Object::construct(Object*, const morvix::Value& args) {
    // Without a properties table, the empty one from the constructor stays, so lookups still have
    // a table to read.
    if (const morvix::Value& properties = args["properties"]; properties.isTable()) {
        _properties = properties;
    }
    _h = args["h"].asNumber(0.0);
}

void Object::update(float dt) {
    Base::update(dt);
    refreshOrder();
}

// The flag falls before the event fires, so a receiver that tries to link this object again
// through LiveLink is refused. Links also disconnect themselves while the event is firing.
void Object::die() {
    _isLive = false;
    _liveEvent.fire();
}

void Object::clear() {
    Base::clear();
    // Dropping the pointer alone would leave the node on its parent, still drawn. Afterwards
    // getPosition gives the zero vector and refreshOrder does nothing.
    if (_node) {
        _node->removeFromParent();
        _node.reset();
    }
}

/* PROPERTIES AND STATUS */

morvix::Value Object::getPropValue(std::string_view name) const {
    return _properties[morvix::Value(name)];
}

morvix::Value Object::getPropValue(std::string_view name, std::string_view key) const {
    return _properties[morvix::Value(name)][morvix::Value(key)];
}

// The reference may point into the slot itself, so a later set can change what it reads; copy the
// value to keep it.
const morvix::Value& Object::getStatus(StatusSlot slot) const {
    const StatusEntry& entry = _status[static_cast<std::size_t>(slot)];
    return entry.isSet && entry.value.truthy() ? entry.value : StatusSlotDefault::get(slot);
}

void Object::setStatus(StatusSlot slot, const morvix::Value& value, bool plain) {
    StatusEntry& entry = _status[static_cast<std::size_t>(slot)];
    if (plain) {
        entry.value = value;
        entry.isSet = true;
    } else if (!value.truthy()) {
        // Setting A twice gives count 2; the first nil leaves A with count 1, the second empties
        // the slot and getStatus reads the default again.
        if (entry.isSet && --entry.count == 0) entry = StatusEntry{};
    } else if (entry.isSet && entry.value == value) {
        ++entry.count;
    } else {
        entry = StatusEntry{value, 1, true};
    }
    if (const std::unique_ptr<StatusEvent>& event = _statusEvents[static_cast<std::size_t>(slot)]) {
        event->fire(slot, getStatus(slot));
    }
}

Object::StatusEvent& Object::statusEvent(StatusSlot slot) {
    std::unique_ptr<StatusEvent>& event = _statusEvents[static_cast<std::size_t>(slot)];
    if (!event) event = std::make_unique<StatusEvent>();
    return *event;
}

/* MESSAGES */

void Object::setMsg(std::string_view name, const morvix::Value& data) {
    if (const auto it = _msgDiliverSlot.find(name); it != _msgDiliverSlot.end()) {
        it->second.fire(data);
    }
}

// Map entries don't move when others are added, so the returned reference stays good while new
// names appear.
Object::MsgSlot& Object::msgSlot(std::string_view name) {
    if (const auto it = _msgDiliverSlot.find(name); it != _msgDiliverSlot.end()) {
        return it->second;
    }
    return _msgDiliverSlot.try_emplace(std::string(name)).first->second;
}

/* STATE MACHINE AND DRAWING */

void Object::refreshOrder() {
    if (_isBrick || !_node || g_zorderCenter == nullptr) return;
    const int order = g_zorderCenter->getZorder(_node->getPositionY(), static_cast<float>(_h));
    // The last order is empty at first, so the first calculation is applied whatever order the
    // node was added with.
    if (order == _lastCalcOrder) return;
    _node->setLocalZOrder(order);
    _lastCalcOrder = order;
}

eng::Vec2 Object::getPosition() const {
    return _node ? _node->getPosition() : eng::Vec2{};
}
