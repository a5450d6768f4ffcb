// The actors' state machines in the battle frame: 200 enemies, each thrown (a running job) while a chase waits for
// the landing and is decided again every frame, and each in a fan wind whose packet refreshes the wind controller
// every frame. The registry pass over the runners and their jobs; a target well inside the 80 us battle frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/game/center/object_center.h"
#include "app/game/ctrl/control.h"
#include "app/game/ctrl/control_classes.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/object/object.h"
#include "app/game/other/fsm_table.h"
#include "app/game/other/state_data.h"
#include "app/game/other/type_info.h"
#include "morvix/data_module.h"
#include "support/bench_main.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCrowd = 200;
constexpr float kStep = 1.0f / 60.0f;

// A job that runs from its first frame on and never ends.
class Job : public Control {
public:
    void init(const morvix::Value&) override { setState(StateType::ready); }
    void begin() override { setState(StateType::running); }
};

// An enemy with its runner, made in its construction as the actors make theirs.
class Runner : public Object {
public:
    void construct(Object* owner, const morvix::Value& args) override {
        Object::construct(owner, args);
        _logicCtrl = static_cast<LogicCtrl*>(g_objectCenter->create(TypeInfo::get("LogicCtrl"), *this));
    }
};

// The real runner under the stand-in actor and jobs, in a class table of the benchmark's own: the game's table
// already binds those names to the game's classes.
const TypeFactory<Base>& benchClasses() {
    static const TypeFactory<Base> classes = [] {
        morvix::setPathResolver([](std::string_view name) -> std::optional<std::string> {
            const fs::path path = fs::path(FZ_SOURCE_DIR) / name;
            if (fs::is_regular_file(path)) return path.string();
            return std::nullopt;
        });
        fsmTables();
        morvix::setPathResolver({});
        TypeFactory<Base> made;
        registerRunnerClasses(made);
        made.registerClass("NorEnemy", [] { return std::make_unique<Runner>(); });
        for (const char* job : {"ThrowCtrl", "ChaseCtrl", "TuiJinCtrl"}) {
            made.registerClass(job, [] { return std::make_unique<Job>(); });
        }
        return made;
    }();
    return classes;
}

void BM_StateMachineFrame(benchmark::State& state) {
    ObjectCenter registry(benchClasses());
    g_objectCenter = &registry;
    // Posting sites that post every frame build their packet once and post copies of it.
    const StateData wind = createStateData("tuiJin", "TuiJinCtrl", morvix::Value::newTable());
    std::vector<Object*> crowd;
    for (int i = 0; i < kCrowd; ++i) {
        auto* enemy = static_cast<Object*>(registry.create(TypeInfo::get("zhangyu")));
        enemy->_logicCtrl->addWaitStatus(createStateData("catapult", "ThrowCtrl"));
        enemy->_logicCtrl->addWaitStatus(wind);
        crowd.push_back(enemy);
    }
    registry.update(kStep);
    for (Object* enemy : crowd) enemy->_logicCtrl->addWaitStatus(createStateData("chase", "ChaseCtrl"));
    registry.update(kStep);
    for (auto _ : state) {
        for (Object* enemy : crowd) enemy->_logicCtrl->addWaitStatus(wind);
        registry.update(kStep);
    }
    registry.clear();
    g_objectCenter = nullptr;
}
BENCHMARK(BM_StateMachineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

FZ_BENCHMARK_MAIN();
