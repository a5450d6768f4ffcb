/*
 * Drives a bare Object through its status slots, creation properties, draw order, messages and
 * state table, and finally through the registry that pools it. Except in that last test the
 * objects live on the stack without a registry, so the tests call construct and update by hand.
 * Status checks read both sides of a set: the slot's stored value and count, and what Heard
 * collected from the events fired meanwhile. The draw order test puts its own center into a global
 * through a scoped guard, while the registry test builds its own class factory.
 */
#include "app/game/object/object.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/game/center/object_center.h"
#include "app/game/center/zorder_center.h"
#include "app/game/shipped_fsm_tables.h"
#include "engine/scene/node.h"
#include "morvix/table.h"
#include "support/scoped_globals.h"

namespace {

using morvix::Value;

// Walks the pool's pairs instead of asking for live objects, so an object that has died but has
// not been swept yet still counts.
int pooled(const ObjectCenter& registry, PoolId pool) {
    int count = 0;
    for ([[maybe_unused]] auto [item, object] : registry.pool(pool).pair_iter()) ++count;
    return count;
}

// Every status event the object fires, as (slot, value read at the fire).
struct Heard {
    std::vector<std::pair<StatusSlot, Value>> events;
    // One Heard can listen to several slots, since the stored pair names the slot. The callback
    // keeps a pointer to this Heard, so it must stay alive and in place while the object can still
    // fire.
    void listen(Object& object, StatusSlot slot) {
        object.statusEvent(slot).connect(this, [this](StatusSlot s, const Value& v) { events.emplace_back(s, v); });
    }
};

TEST(ObjectStatusTest, CountedSlotsCountHoldersOfTheSameValue) {
    Object object;
    Heard heard;
    heard.listen(object, StatusSlot::curBehaviourState);
    object.setStatus(StatusSlot::curBehaviourState, "run");
    object.setStatus(StatusSlot::curBehaviourState, "run");
    // An empty value releases one holder: two sets of "run" make the count 2, this brings it to 1,
    // and the slot still reads "run".
    object.setStatus(StatusSlot::curBehaviourState, Value());
    EXPECT_EQ(object.getStatus(StatusSlot::curBehaviourState), Value("run"));
    EXPECT_EQ(object._status[static_cast<int>(StatusSlot::curBehaviourState)].count, 1);
    // False releases too. The last holder goes, so the slot is unset and reads fall back to its
    // default, "breath".
    object.setStatus(StatusSlot::curBehaviourState, false);
    EXPECT_EQ(object.getStatus(StatusSlot::curBehaviourState), Value("breath"));
    EXPECT_FALSE(object._status[static_cast<int>(StatusSlot::curBehaviourState)].isSet);
    // A release of an empty slot stores nothing and still tells the listeners, with the default.
    object.setStatus(StatusSlot::curBehaviourState, Value());
    EXPECT_FALSE(object._status[static_cast<int>(StatusSlot::curBehaviourState)].isSet);
    // Five sets give five events. The third is a release but still carries "run", because one
    // holder was left.
    const std::vector<Value> values{"run", "run", "run", "breath", "breath"};
    ASSERT_EQ(heard.events.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(heard.events[i].second, values[i]) << i;

    object.setStatus(StatusSlot::curJob, "chase");
    object.setStatus(StatusSlot::curJob, "chase");
    // A different value takes the slot over and the count restarts at 1, whatever the two holders
    // of "chase" had built up. The single release below therefore leads to the default "guard" and
    // not back to "chase".
    object.setStatus(StatusSlot::curJob, "jump");
    EXPECT_EQ(object.getStatus(StatusSlot::curJob), Value("jump"));
    EXPECT_EQ(object._status[static_cast<int>(StatusSlot::curJob)].count, 1);
    object.setStatus(StatusSlot::curJob, Value());
    EXPECT_EQ(object.getStatus(StatusSlot::curJob), Value("guard"));
}

TEST(ObjectStatusTest, SimpleSlotsStoreWhatTheyAreGivenAndFireOnEverySet) {
    Object object;
    Heard heard;
    heard.listen(object, StatusSlot::inStruggle);
    heard.listen(object, StatusSlot::curHp);
    object.setStatus(StatusSlot::inStruggle, true, true);
    object.setStatus(StatusSlot::inStruggle, true, true);
    // With the third argument true, false is stored as a plain value. Two sets of true need no
    // matching pair of releases, unlike the counted slots above.
    object.setStatus(StatusSlot::inStruggle, false, true);
    EXPECT_EQ(object.getStatus(StatusSlot::inStruggle), Value(false));
    object.setStatus(StatusSlot::curHp, 30, true);
    object.setStatus(StatusSlot::inConveyorFloor, Value::newTable(), true);
    object.setStatus(StatusSlot::inConveyorFloor, Value(), true);
    EXPECT_TRUE(object.getStatus(StatusSlot::inConveyorFloor).isNil());
    EXPECT_EQ(object.getStatus(StatusSlot::curDir), Value(enumValue(Direction::Down)));
    // Three sets of inStruggle and one of curHp; inConveyorFloor has no listener here. The event
    // at index 1 comes from setting true over true, so an unchanged value fires as well.
    ASSERT_EQ(heard.events.size(), 4u);
    EXPECT_EQ(heard.events[1].second, Value(true));
    EXPECT_EQ(heard.events[3], (std::pair<StatusSlot, Value>(StatusSlot::curHp, 30)));
}

TEST(ObjectTest, PropertiesAreTheCreationRecordsOwnTable) {
    const Value record = Value::newTable();
    const Value properties = Value::newTable();
    const Value range = Value::newTable();
    range.set("shootRange", 300);
    properties.set("hp", 40);
    properties.set("attackRange", range);
    record.set("properties", properties);
    record.set("h", 5);
    Object object;
    object.construct(nullptr, record);
    EXPECT_EQ(object._properties, properties);
    EXPECT_EQ(object.getPropValue("hp"), Value(40));
    EXPECT_EQ(object.getPropValue("attackRange", "shootRange"), Value(300));
    EXPECT_TRUE(object.getPropValue("walk").isNil());
    // Asking for a field inside a plain number yields nil, as a missing property does, so callers
    // can probe a nested value without checking its kind first.
    EXPECT_TRUE(object.getPropValue("hp", "x").isNil());
    EXPECT_EQ(object._h, 5.0);
}

TEST(ObjectTest, DrawOrderFollowsTheScreenHeightAndSparesBricks) {
    ZorderCenter zorder(1080.0f);
    test::ScopedGlobals drawOrder;
    drawOrder.set(g_zorderCenter, &zorder);
    Object object;
    object._h = 5;
    object._node->setPosition(100, 300);
    object.update(0.1f);
    // The order is the screen height minus the node's y less its _h: 1080 - (300 - 5) = 785. An
    // object lower on the screen gets a larger order and is drawn in front.
    EXPECT_EQ(object._node->getLocalZOrder(), 1080 - 295);
    EXPECT_EQ(object._lastCalcOrder, 1080 - 295);
    Object brick;
    brick._isBrick = true;
    brick._node->setLocalZOrder(-1000);
    brick._node->setPosition(0, 500);
    // At y 500 the formula would give a positive order, so the unchanged -1000 shows that update
    // leaves a brick's order alone.
    brick.update(0.1f);
    EXPECT_EQ(brick._node->getLocalZOrder(), -1000);
}

TEST(ObjectTest, MessagesReachTheirReceivers) {
    Object object;
    std::vector<Value> heard;
    object.setMsg("RunAway", 1);  // nobody listens yet
    object.msgSlot("RunAway").connect(&heard, [&heard](const Value& data) { heard.push_back(data); });
    object.setMsg("RunAway", 2);
    object.setMsg("DownFall", 3);
    // Message 1 was dropped, not queued for the later listener, and 3 went to another slot, so
    // only 2 arrives.
    EXPECT_EQ(heard, std::vector<Value>{2});
}

TEST(ObjectTest, UnknownPairsOfTheTablesDecideDiscardNew) {
    const StateMap& map = shippedFsmTables().stateNameToInfo;
    Object enemy;
    EXPECT_EQ(enemy.queryFsmTable(map.find("chase"), map.find("openBox")), FSMstateType::discardNew);
    EXPECT_EQ(enemy.queryFsmTable(map.find("chase"), kNoState), FSMstateType::discardNew);
    // A listed pair answers differently, which shows that the two discardNew results come from the
    // fallback and not from a table that was never consulted.
    EXPECT_EQ(enemy.queryFsmTable(map.find("chase"), map.find("death")), FSMstateType::replace);
}

// The registry's view of a dead object: it stays pooled and on the map until the next pass reaches it.
TEST(ObjectTest, ADeadObjectLeavesTheMapAtTheRegistrysNextPass) {
    TypeFactory<Base> classes;
    classes.registerClass("Box", [] { return std::make_unique<Object>(); });
    ObjectCenter registry(classes);
    const auto parent = eng::Node::create();
    // The cast holds because the factory above makes plain Objects for this type.
    auto* box = static_cast<Object*>(registry.create(TypeInfo::get("box")));
    parent->addChild(box->_node);
    int lives = 0;
    box->liveEvent().connect(&lives, [&lives] { ++lives; });
    // Death clears the live flag and fires the event at once, but the pool entry and the node wait
    // for the registry's update. After that update only the registry and the parent are asked, not
    // the box itself.
    box->die();
    EXPECT_FALSE(box->_isLive);
    EXPECT_EQ(lives, 1);
    EXPECT_EQ(pooled(registry, PoolId::envdec), 1);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    registry.update(0.1f);
    EXPECT_EQ(pooled(registry, PoolId::envdec), 0);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

}  // namespace
