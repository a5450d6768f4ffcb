// Every visible battle object (hero, enemies, towers, traps, devices, boxes): a node on the world layer, a group,
// status slots and the logic controller that runs its states. The battle core reaches objects only through this.
#pragma once

#include <memory>
#include <string_view>

#include "app/game/base.h"
#include "app/game/config/default_values.h"
#include "app/game/other/enum.h"
#include "morvix/value.h"

namespace eng {
class Node;
}

class LogicCtrl;

class Object : public Base {
public:
    /* PROPERTIES AND STATUS */
    // The configured property, or nil when absent.
    virtual morvix::Value getPropValue(std::string_view name) const = 0;
    // The slot's value, or its default while it holds none or false.
    virtual const morvix::Value& getStatus(StatusSlot slot) const = 0;
    // Plain stores the value as it is; otherwise the slot counts repeats of the same value (see the actors).
    virtual void setStatus(StatusSlot slot, const morvix::Value& value, bool plain = false) = 0;

    /* LIFE */
    // Leaves the battle: marks the object dead for the registry and takes it out of the cell indexes it stands in.
    virtual void die() = 0;

    /* PAUSE */
    // The skeletal body that a battle pause freezes with its node, or nullptr when the object has none.
    virtual eng::Node* skeletonBody() const { return nullptr; }

    Group _group = Group::None;
    std::shared_ptr<eng::Node> _node;  // on the world layer; the object holds its node, never the reverse
    LogicCtrl* _logicCtrl = nullptr;   // an object of the registry's "ctrl" pool, which the object outlives
};
