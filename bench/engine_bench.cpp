// One frame of the action manager over 10,000 nodes, each running a move-then-scale sequence.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/action/action_manager.h"
#include "engine/action/actions.h"
#include "engine/scene/node.h"

namespace {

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
        manager.update(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(nodes.front()->getPosition());
    state.counters["per_action"] = benchmark::Counter(
        static_cast<double>(NODE_COUNT), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ActionManagerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
