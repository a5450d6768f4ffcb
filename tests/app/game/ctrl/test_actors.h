// Stand-ins for the actors and controllers of the game: an actor that owns a real logic controller, and one
// controller class, filed under every controller name, that notes each hook the runner calls. Its data steers it:
// "refuse" leaves init without accepting the job, "cannotPause" makes a resumable class refuse to pause,
// "finishOnRefresh" ends it in refresh, "echo" posts a chase to its own actor when it begins.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/center/object_center.h"
#include "app/game/ctrl/control.h"
#include "app/game/ctrl/control_classes.h"
#include "app/game/ctrl/listener/behaviour_listener.h"
#include "app/game/ctrl/listener/hp_listener.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/object/object.h"
#include "app/game/other/state_data.h"
#include "app/game/other/type_info.h"
#include "app/game/shipped_fsm_tables.h"
#include "support/scoped_globals.h"

namespace test_actors {

using morvix::Value;

// Every hook call, as "ChaseCtrl#3 begin".
inline std::vector<std::string> g_journal;
// The actor that the next hook of any of its controllers kills, to die inside its runner's update.
inline Object* g_dieOnNextHook = nullptr;

class TestCtrl : public Control {
public:
    void init(const Value& data) override {
        _data = data;
        note("init");
        if (!data["refuse"].truthy()) setState(StateType::ready);
    }
    void begin() override {
        note("begin");
        setState(StateType::running);
        if (_data["echo"].truthy()) _object->_logicCtrl->addWaitStatus(createStateData("chase", "ChaseCtrl"));
    }
    void finish() override {
        note("finish");
        Control::finish();
    }
    void stop() override {
        note("stop");
        Control::finish();
    }
    bool pause() override {
        note("pause");
        const std::string_view cls = _typeinfo->key();
        const bool resumable =
            cls == "ChaseCtrl" || cls == "GoToPosCtrl" || cls == "RunAwayCtrl" || cls == "SeduceCtrl";
        if (!resumable || _data["cannotPause"].truthy()) return false;
        setState(StateType::pause);
        return true;
    }
    void resume() override {
        note("resume");
        setState(StateType::running);
    }
    void refresh(const Value& data) override {
        note("refresh");
        _refreshed = data;
        if (data["finishOnRefresh"].truthy()) setState(StateType::finish);
    }
    void checkDead() override {
        note("checkDead");
        Control::checkDead();
    }

    std::string name() const { return std::string(_typeinfo->key()) + "#" + std::to_string(_objectId); }

    Value _data;
    Value _refreshed;

private:
    void note(const char* hook) {
        g_journal.push_back(name() + " " + hook);
        if (g_dieOnNextHook != nullptr && g_dieOnNextHook == _object) {
            g_dieOnNextHook = nullptr;
            _object->die();
        }
    }
};

// Enemies and the hero alike: the registry makes the runner in the actor's construction, before the actor's id.
class TestActor : public Object {
public:
    void construct(Object* owner, const Value& args) override {
        Object::construct(owner, args);
        _logicCtrl = static_cast<LogicCtrl*>(g_objectCenter->create(TypeInfo::get("LogicCtrl"), *this));
    }
    void init(const Value&) override {
        if (_typeinfo->key() == "TestPlayer") _fsmTable = &getFsmTable(true);
    }
};

inline const TypeFactory<Base>& testClasses() {
    static const TypeFactory<Base> classes = [] {
        // The real runner and listeners; every other controller is the stand-in.
        TypeFactory<Base> made;
        registerRunnerClasses(made);
        for (const TypeItem& item : TypeInfo::items()) {
            if (item.pool() == PoolId::ctrl && item.key().ends_with("Ctrl") && item.key() != "LogicCtrl") {
                made.registerClass(item.classname(), [] { return std::make_unique<TestCtrl>(); });
            }
        }
        made.registerClass("TestPlayer", [] { return std::make_unique<TestActor>(); });
        made.registerClass("NorEnemy", [] { return std::make_unique<TestActor>(); });
        return made;
    }();
    return classes;
}

inline Value record(std::initializer_list<std::pair<const char*, Value>> fields) {
    const Value table = Value::newTable();
    for (const auto& [key, value] : fields) table.set(key, value);
    return table;
}

// A battle's registry of test actors and controllers, stepped one frame at a time.
class RunnerTest : public ::testing::Test {
protected:
    RunnerTest() : _registry(testClasses()) {
        globals.set(g_objectCenter, &_registry);
        globals.set(g_journal, std::vector<std::string>{});
        globals.set(g_dieOnNextHook, nullptr);
    }
    ~RunnerTest() override {
        _registry.clear();
        globals.restore();
    }

    TestActor& enemy() { return static_cast<TestActor&>(*_registry.create(TypeInfo::get("shayu"))); }
    TestActor& hero() { return static_cast<TestActor&>(*_registry.create(TypeInfo::get("TestPlayer"))); }

    // An enemy that chases (#3), with the journal of it cleared.
    TestActor& chaser() {
        TestActor& shark = enemy();
        post(shark, "chase", "ChaseCtrl");
        frame();
        g_journal.clear();
        return shark;
    }
    // An enemy that chased (#3) and was thrown (#4): the chase waits on the stack, unless chaseData stops it pausing.
    TestActor& thrownChaser(Value chaseData = {}) {
        TestActor& shark = enemy();
        post(shark, "chase", "ChaseCtrl", std::move(chaseData));
        frame();
        post(shark, "catapult", "ThrowCtrl");
        frame();
        return shark;
    }

    static void post(Object& actor, std::string_view state, std::string_view cls, Value data = {}) {
        actor._logicCtrl->addWaitStatus(createStateData(state, cls, std::move(data)));
    }
    void frame() { _registry.update(1.0f / 60.0f); }

    static StateSlotId slot(std::string_view name) { return fsmTables().stateNameToInfo.findSlot(name); }
    static TestCtrl* running(const Object& actor, std::string_view slotName = "curJob") {
        return static_cast<TestCtrl*>(actor._logicCtrl->_runningStateSet[slot(slotName)]);
    }
    static const std::vector<Control*>& stack(const Object& actor, std::string_view slotName = "curJob") {
        return actor._logicCtrl->_stateSlotsStack[slot(slotName)];
    }
    int pooled(PoolId pool) const {
        int count = 0;
        for ([[maybe_unused]] auto [item, object] : _registry.pool(pool).pair_iter()) ++count;
        return count;
    }
    // The journal since the last call.
    static std::vector<std::string> heard() { return std::exchange(g_journal, {}); }

    ObjectCenter _registry;
    test::ScopedGlobals globals;
};

}  // namespace test_actors
