// Every visible battle object (hero, enemies, towers, traps, devices, boxes): a node on the world layer, its
// configured properties, status slots that announce every set, message slots, the transition tables its logic
// controller consults, and the draw-order rule of the map. Nothing drives an object's state directly.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/game/base.h"
#include "app/game/config/default_values.h"
#include "app/game/other/enum.h"
#include "app/game/other/fsm_table.h"
#include "engine/base/size.h"
#include "engine/base/vec2.h"
#include "morvix/event_slot.h"
#include "morvix/value.h"

namespace eng {
class Node;
}

class LogicCtrl;
class Skin;

class Object : public Base {
public:
    // Receivers hear the slot and its value as getStatus reads it after the set.
    using StatusEvent = morvix::EventSlot<StatusSlot, const morvix::Value&>;
    using LiveEvent = morvix::EventSlot<>;
    using MsgSlot = morvix::EventSlot<const morvix::Value&>;

    // A slot's stored value; count is how many holders asked for the value of a counted slot.
    struct StatusEntry {
        morvix::Value value;
        int count = 0;
        bool isSet = false;
    };
    // The vertical layers the object occupies; hit tests look at ground.
    struct SpaceZ {
        bool underground = false;
        bool ground = true;
        bool low = false;
        bool high = false;
    };

    Object();
    ~Object() override;

    /* LIFE CYCLE */
    // Takes the creation record's properties (the record's own table) and its draw-order height h.
    void construct(Object* owner, const morvix::Value& args) override;
    void update(float dt) override;
    // Marks the object dead and fires its live event; subclasses extend it.
    virtual void die();
    void clear() override;

    /* PROPERTIES AND STATUS */
    // The configured property, or a field of a record property; nil when absent.
    morvix::Value getPropValue(std::string_view name) const;
    morvix::Value getPropValue(std::string_view name, std::string_view key) const;
    // The stored value, or the slot's default while it holds none or false.
    const morvix::Value& getStatus(StatusSlot slot) const;
    // plain stores the value as given. Otherwise the slot counts holders: the stored value again adds one, another
    // value replaces it with one holder, nil or false lets one holder go and the last one empties the slot. The
    // slot's event fires in every case, also when nothing changed.
    void setStatus(StatusSlot slot, const morvix::Value& value, bool plain = false);
    // The event of a slot, made on first use; a slot nobody listens to costs nothing to set.
    StatusEvent& statusEvent(StatusSlot slot);
    // Fired by die ("isLive" in the game's wording); controllers, listeners and skills end on it.
    LiveEvent& liveEvent() { return _liveEvent; }

    /* MESSAGES ("RunAway", "DownFall") */
    virtual void setMsg(std::string_view name, const morvix::Value& data);
    MsgSlot& msgSlot(std::string_view name);

    /* STATE MACHINE AND DRAWING */
    FSMstateType queryFsmTable(StateId curState, StateId newState) const {
        return _fsmTable->query(curState, newState);
    }
    // Lower on the screen draws in front; the node's order is touched only when it changes.
    void refreshOrder();
    eng::Vec2 getPosition() const;

    /* PAUSE */
    // The skeletal body that a battle pause freezes with its node, or nullptr when the object has none.
    virtual eng::Node* skeletonBody() const { return nullptr; }

    /* FIELDS, read in place across the battle */
    const FsmTable* _fsmTable;  // the enemies' set; the hero takes its own in its init
    Group _group = Group::None;
    eng::Size _themeSize;
    eng::Size _collideSize;
    SpaceZ _spaceZ;
    LogicCtrl* _logicCtrl = nullptr;  // an object of the registry's "ctrl" pool, which dies with this object
    morvix::Value _properties;
    std::array<StatusEntry, kStatusSlotCount> _status;
    std::shared_ptr<eng::Node> _node;  // on the world layer; the object holds its node, never the reverse
    bool _isBrick = false;
    double _h = 0.0;
    Skin* _skin = nullptr;  // set by the skin, an object of the "skin" pool that dies with this object
    std::optional<int> _lastCalcOrder;

private:
    std::array<std::unique_ptr<StatusEvent>, kStatusSlotCount> _statusEvents;
    LiveEvent _liveEvent;
    std::map<std::string, MsgSlot, std::less<>> _msgDiliverSlot;
};
