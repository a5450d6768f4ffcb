// Stand-ins for the actors the damage and speed rules act on: configured properties and status slots in the real
// object's storage, a body node on the stage so its actions run, and a real logic controller that nothing updates,
// so the packets posted to it stay in its wait queue.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/game/battle_fixture.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/object/actor/actor.h"
#include "app/game/object/roles/test_player.h"
#include "app/game/other/type_info.h"
#include "engine/scene/node.h"
#include "morvix/value.h"

namespace actor_test {

using morvix::Value;

inline Value record(std::initializer_list<std::pair<const char*, Value>> fields) {
    const Value table = Value::newTable();
    for (const auto& [key, value] : fields) table.set(key, value);
    return table;
}

template <class Kind>
class StandIn : public battle_test::Recorded<Kind> {
public:
    explicit StandIn(Group group, Value properties = Value::newTable()) : _body(eng::Node::create()) {
        // The object's own construction: the stand-in's runner replaces the controllers an actor makes.
        this->Object::construct(nullptr, record({{"properties", std::move(properties)}}));
        this->_group = group;
        _runner.construct(this, {});
        this->_logicCtrl = &_runner;
        this->_node->addChild(_body);
        this->_node->onEnter();
    }

    eng::Node* skeletonBody() const override { return _body.get(); }

    // The posted packets as "death" with the damage type's number, or "death -" when it has none, and the class.
    std::vector<std::string> packets() const {
        std::vector<std::string> seen;
        for (const StateData& packet : _runner._waitQueue) {
            const Value& type = packet.data["type"];
            seen.push_back(std::string(fsmTables().stateNameToInfo.stateName(packet.stateName)) + " " +
                           (type.isNil() ? "-" : type.toString()) + " " + std::string(packet.className->key()));
        }
        return seen;
    }
    double number(StatusSlot slot) const { return this->getStatus(slot).asNumber(); }
    std::string text(StatusSlot slot) const { return std::string(this->getStatus(slot).asString()); }

    std::shared_ptr<eng::Node> _body;
    LogicCtrl _runner;
};

using TestActor = StandIn<Actor>;
using TestHero = StandIn<TestPlayer>;

}  // namespace actor_test
