// The game-loop frames of whole battles: levels 4, 41 and 77 played headless by the reference player at the fixed
// 1/60 s step, with no drawing, each entered from the running game as a player enters it. Reports each level's
// worst frame after the battle's first second in processor time of the game-loop thread (its work: what a phone
// would stretch), the battle clock at that frame and the frames over 1 ms; and the worst by the wall clock, which
// on a shared machine also holds the time the system gave other programs and waits for the disk.
// Target: no frame above 1 ms of work on a desktop, so that a phone (three to five times slower) stays well inside
// its 16.7 ms. Measured on the release build: 0.46-0.55, 0.42-0.43 and 0.57-0.59 ms, against 1.47, 0.84 and
// 0.85 ms while the coin pop-ups' font and each enemy's skeleton were read in the frame that first needed them, and
// 5, 1.6 and 0.6 ms while the victory music was decoded whole to time it and the path warning's sound and text were
// read at the first warning.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/game/game_model.h"
#include "app/launcher/autoplay/battle_observer.h"
#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "support/bench_main.h"
#include "support/headless_game.h"

namespace {

constexpr int kFirstSecond = 60;
constexpr double kBudgetSeconds = 0.001;

// Reads, at the start of each frame's updates, how long the frame before took, when that frame belonged to a battle
// past its first second.
class FrameWatch {
public:
    FrameWatch() {
        eng::Director::getInstance().getScheduler().scheduleUpdate(this, 0, [this](float) { sample(); });
    }
    ~FrameWatch() { eng::Director::getInstance().getScheduler().unscheduleUpdate(this); }
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    double worst = 0.0;
    double worstAt = 0.0;
    double worstWall = 0.0;
    int overBudget = 0;
    int watched = 0;

private:
    void sample() {
        const eng::Director& director = eng::Director::getInstance();
        if (_countPrevious) {
            const double took = director.getLastFrameCpuSeconds();
            ++watched;
            overBudget += took > kBudgetSeconds ? 1 : 0;
            if (took > worst) {
                worst = took;
                worstAt = _previousClock;
            }
            worstWall = std::max(worstWall, director.getLastFrameSeconds());
        }
        const bool battle = BattleObserver::battleRuns();
        _battleFrames = battle ? _battleFrames + 1 : 0;
        _countPrevious = _battleFrames > kFirstSecond;
        _previousClock = battle ? g_gameModel->_gameTime : 0.0;
    }

    int _battleFrames = 0;
    bool _countPrevious = false;
    double _previousClock = 0.0;
};

void BM_WorstBattleFrame(benchmark::State& state) {
    fz_bench::HeadlessGame game("fz_frame_bench");
    const int level = static_cast<int>(state.range(0));
    FrameWatch watch;
    for (auto _ : state) {
        game.play(level, 1200.0);
    }
    state.counters["worst_ms"] = watch.worst * 1000.0;
    state.counters["at_battle_s"] = watch.worstAt;
    state.counters["over_1ms"] = watch.overBudget;
    state.counters["frames"] = watch.watched;
    state.counters["worst_wall_ms"] = watch.worstWall * 1000.0;
    state.SetLabel("target: worst_ms at most 1");
}
BENCHMARK(BM_WorstBattleFrame)
    ->Arg(4)
    ->Arg(41)
    ->Arg(77)
    ->ArgName("level")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

FZ_BENCHMARK_MAIN();
