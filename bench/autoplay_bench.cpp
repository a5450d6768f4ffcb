// A whole level played headless by the reference player, from entering it to its saved result or three minutes of
// battle, with no drawing, as `--autoplay` runs it once the game has booted. Reports simulated battle seconds per
// wall-clock second (the second the result screen takes to open is not counted as battle).
// Target: at least 200 (a level of three minutes in under a second).
#include <benchmark/benchmark.h>

#include "support/bench_main.h"
#include "support/headless_game.h"

namespace {

constexpr double kThreeMinutes = 180.0;

void BM_LevelPlayedByTheReferencePlayer(benchmark::State& state) {
    fz_bench::HeadlessGame game("fz_autoplay_bench");
    const int level = static_cast<int>(state.range(0));
    // The boot screens and the first load of the battle's art are the process's, not the level's.
    game.play(level, 1.0);
    double simulated = 0.0;
    for (auto _ : state) {
        simulated += game.play(level, kThreeMinutes).time;
    }
    state.counters["battle_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LevelPlayedByTheReferencePlayer)
    ->Arg(4)
    ->Arg(41)
    ->ArgName("level")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

FZ_BENCHMARK_MAIN();
