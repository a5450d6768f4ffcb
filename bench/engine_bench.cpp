// Engine costs that a battle leans on: one frame of the action manager over 10,000 nodes; a battle-shaped frame
// (moving actors re-sorted by depth, shells made and killed every frame); a finger moving over a large tree.
// Allocations are counted through the replaced global operator new below. Targets: a battle frame under 0.5 ms
// at 1,000 actors and under 1.5 ms at 3,000, allocating nothing beyond the objects it makes; a touch move at
// 1,000 nodes under 5 us, allocating nothing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/action/action_manager.h"
#include "engine/action/actions.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "support/bench_main.h"

namespace {

std::atomic<std::size_t> g_allocations{0};

std::size_t allocations() {
    return g_allocations.load(std::memory_order_relaxed);
}

}  // namespace

// Kept out of line: inlined into callers, GCC pairs the malloc and free below with new and delete expressions and
// reports a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int NODE_COUNT = 10000;

void ActionManagerFrame(benchmark::State& state) {
    eng::ActionManager manager;
    std::vector<std::shared_ptr<eng::Node>> nodes;
    nodes.reserve(NODE_COUNT);
    for (int i = 0; i < NODE_COUNT; ++i) {
        auto node = eng::Node::create();
        // Long enough never to finish while measured, so every frame steps every action.
        manager.addAction(
            eng::Sequence::create({eng::MoveBy::create(1.0e6f, {100.0f, 50.0f}), eng::ScaleTo::create(1.0e6f, 2.0f)}),
            node.get(), false);
        nodes.push_back(std::move(node));
    }
    for (auto _ : state) {
        manager.update(kStep);
    }
    benchmark::DoNotOptimize(nodes.front()->getPosition());
    state.counters["per_action"] = benchmark::Counter(
        static_cast<double>(NODE_COUNT), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ActionManagerFrame)->Unit(benchmark::kMicrosecond);

// A running scene with one layer, made afresh for each benchmark.
struct Stage {
    Stage() {
        director().reset();
        scene = eng::Node::create<eng::Scene>("bench");
        director().runWithScene(scene);
        layer = eng::Node::create();
        scene->addChild(layer);
    }
    ~Stage() { director().reset(); }
    static eng::Director& director() { return eng::Director::getInstance(); }

    std::shared_ptr<eng::Scene> scene;
    std::shared_ptr<eng::Node> layer;
};

constexpr int SHELLS_PER_FRAME = 50;
constexpr int KILLS_PER_FRAME = 20;
// A shell flies for about ten frames and then removes itself, so as many die as are made each frame.
constexpr float SHELL_FLIGHT = 10.0f * kStep;

// The objects a battle frame makes: what the game code pays for whatever the engine does with them. An actor
// carries its picture as a child, so that leaving the stage walks a family.
std::shared_ptr<eng::Node> makeActor() {
    auto actor = eng::Node::create();
    actor->setContentSize({40.0f, 40.0f});
    actor->addChild(eng::Node::create());
    return actor;
}
std::shared_ptr<eng::Action> makeWalk(int i) {
    const float stride = static_cast<float>(20 + i % 40);
    return eng::RepeatForever::create(eng::Sequence::create(
        {eng::MoveBy::create(0.5f, {stride, stride}), eng::MoveBy::create(0.5f, {-stride, -stride})}));
}
std::shared_ptr<eng::Action> makeFlight() {
    return eng::Sequence::create({eng::MoveBy::create(SHELL_FLIGHT, {300.0f, 0.0f}), eng::RemoveSelf::create()});
}

// Actors walk to and fro, each re-sorted by depth every frame as battle code does; every frame 20 actors die and
// 20 replace them, and 50 shells are fired (each removes itself when it lands). The frame ends with the layer's
// children in draw order, as drawing would want them. Counts the frame's allocations apart from the objects made.
void BattleFrame(benchmark::State& state) {
    const int actorCount = static_cast<int>(state.range(0));
    Stage stage;
    // A ring, oldest first from `oldest`: a queue container would allocate blocks of its own as it runs.
    std::vector<std::shared_ptr<eng::Node>> actors(static_cast<std::size_t>(actorCount));
    std::size_t oldest = 0;
    int made = 0;
    std::size_t objectAllocations = 0;
    const auto spawnActor = [&](std::shared_ptr<eng::Node>& place) {
        const std::size_t before = allocations();
        auto actor = makeActor();
        auto walk = makeWalk(made);
        objectAllocations += allocations() - before;
        actor->setPosition(static_cast<float>(made * 37 % 1800), static_cast<float>(made * 53 % 1000));
        stage.layer->addChild(actor);
        actor->runAction(walk);
        place = std::move(actor);
        ++made;
    };
    const auto fireShell = [&](int i) {
        const std::size_t before = allocations();
        auto shell = makeActor();
        auto flight = makeFlight();
        objectAllocations += allocations() - before;
        shell->setPosition(static_cast<float>(i * 30), 500.0f);
        stage.layer->addChild(shell, 1000);
        shell->runAction(flight);
    };
    const auto frame = [&] {
        for (int i = 0; i < KILLS_PER_FRAME; ++i) {
            std::shared_ptr<eng::Node>& victim = actors[oldest];
            victim->removeFromParent();
            victim = nullptr;
            spawnActor(victim);
            oldest = (oldest + 1) % actors.size();
        }
        for (int i = 0; i < SHELLS_PER_FRAME; ++i) {
            fireShell(i);
        }
        for (const auto& actor : actors) {
            actor->setLocalZOrder(-static_cast<int>(actor->getPositionY()));
        }
        Stage::director().mainLoop(kStep);
        benchmark::DoNotOptimize(stage.layer->getChildren().data());
    };
    for (auto& place : actors) {
        spawnActor(place);
    }
    // Warm up until shells die as fast as they are made and every buffer has grown to its size.
    for (int i = 0; i < 60; ++i) {
        frame();
    }
    objectAllocations = 0;
    const std::size_t start = allocations();
    for (auto _ : state) {
        frame();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs"] = static_cast<double>(allocations() - start) / frames;
    state.counters["engine_allocs"] = static_cast<double>(allocations() - start - objectAllocations) / frames;
}
BENCHMARK(BattleFrame)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

// A finger held on a button while 1,000 nodes (a hundred panels of ten) sit in the scene and ten nodes carry
// touch listeners: each iteration is one move of the finger.
void TouchMove(benchmark::State& state) {
    Stage stage;
    std::vector<std::shared_ptr<eng::EventListenerTouchOneByOne>> listeners;
    for (int p = 0; p < 100; ++p) {
        auto panel = eng::Node::create();
        stage.layer->addChild(panel, p % 7);
        for (int c = 0; c < 9; ++c) {
            auto child = eng::Node::create();
            child->setContentSize({10.0f, 10.0f});
            panel->addChild(child, c % 3 - 1);
            if (p % 10 == 0 && c == 0) {
                auto listener = std::make_shared<eng::EventListenerTouchOneByOne>();
                listener->setSwallowTouches(true);
                listener->onTouchBegan = [](eng::Touch&, eng::Event&) { return true; };
                listener->onTouchMoved = [](eng::Touch& touch, eng::Event&) { benchmark::DoNotOptimize(touch); };
                Stage::director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, child.get());
                listeners.push_back(std::move(listener));
            }
        }
    }
    eng::Director& director = Stage::director();
    director.handleTouch(eng::EventDispatcher::TouchPhase::Began, 0, {5.0f, 5.0f});
    float x = 5.0f;
    const std::size_t start = allocations();
    for (auto _ : state) {
        x = x > 1000.0f ? 5.0f : x + 1.0f;
        director.handleTouch(eng::EventDispatcher::TouchPhase::Moved, 0, {x, 5.0f});
    }
    state.counters["allocs"] = static_cast<double>(allocations() - start) / static_cast<double>(state.iterations());
    director.handleTouch(eng::EventDispatcher::TouchPhase::Ended, 0, {x, 5.0f});
}
BENCHMARK(TouchMove)->Unit(benchmark::kMicrosecond);

}  // namespace

FZ_BENCHMARK_MAIN();
