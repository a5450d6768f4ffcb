// Stand-ins for the actors the damage and speed rules act on: configured properties and status slots as the battle
// stand-ins keep them, a body node on the stage so its actions run, and a logic controller that keeps the packets
// posted to it.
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
class StandIn : public battle_test::Recorded<Kind>, public LogicCtrl {
public:
    explicit StandIn(Group group, Value properties = Value::newTable()) : _body(eng::Node::create()) {
        this->_group = group;
        this->_args = record({{"properties", std::move(properties)}});
        this->_logicCtrl = this;
        this->_node = eng::Node::create();
        this->_node->addChild(_body);
        this->_node->onEnter();
    }

    eng::Node* skeletonBody() const override { return _body.get(); }
    void addWaitStatus(const StateData& packet) override { posted.push_back(packet); }

    // The posted packets as "death" with the damage type's number, or "death -" when it has none.
    std::vector<std::string> packets() const {
        std::vector<std::string> seen;
        for (const StateData& packet : posted) {
            const Value& type = packet.data["type"];
            seen.push_back(packet.state + " " + (type.isNil() ? "-" : type.toString()) + " " + packet.className);
        }
        return seen;
    }
    double number(StatusSlot slot) const { return this->getStatus(slot).asNumber(); }
    std::string text(StatusSlot slot) const { return std::string(this->getStatus(slot).asString()); }

    std::shared_ptr<eng::Node> _body;
    std::vector<StateData> posted;
};

using TestActor = StandIn<Actor>;
using TestHero = StandIn<TestPlayer>;

}  // namespace actor_test
