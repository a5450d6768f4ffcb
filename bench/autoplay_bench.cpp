// A whole level played headless by the reference player, from entering it to its saved result or three minutes of
// battle, with no drawing, as `--autoplay` runs it once the game has booted. Reports simulated battle seconds per
// wall-clock second (the second the result screen takes to open is not counted as battle).
// Target: at least 200 (a level of three minutes in under a second).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "app/config.h"
#include "app/flow/forget_game.h"
#include "app/game/config/lang_config.h"
#include "app/launcher/autoplay/reference_player.h"
#include "app/launcher/battle_commands.h"
#include "app/my_app.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/core/file_utils.h"
#include "engine/driver/script_runner.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRoot(FZ_SOURCE_DIR);
const fs::path kData = fs::temp_directory_path() / "fz_autoplay_bench";
constexpr double kThreeMinutes = 180.0;

// The launcher's headless start: silent audio, no renderer.
std::unique_ptr<MyApp> startGame() {
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.setResourceRoots({(kRoot / "res").string(), (kRoot / "build/res-gen").string()});
    fs::remove_all(kData);
    files.setWritablePath(kData.string());
    g_langType = LangConfig::kEnglish;
    eng::Director& director = eng::Director::getInstance();
    director.setAudioEngine(eng::AudioEngine::create(true));
    config::apply(director);
    auto app = std::make_unique<MyApp>();
    app->run();
    return app;
}

void BM_LevelPlayedByTheReferencePlayer(benchmark::State& state) {
    std::unique_ptr<MyApp> app = startGame();
    eng::Director& director = eng::Director::getInstance();
    eng::DriverOptions driver;
    driver.extensions = battleScriptCommands();
    driver.runExtension = runBattleScriptCommand;
    std::ostringstream out;
    eng::ScriptRunner runner(director, out, out, driver);
    InputIssuer finger(runner);
    const AutoplaySettings settings{.level = static_cast<int>(state.range(0)), .limit = kThreeMinutes};
    // The boot screens and the first load of the battle's art are the process's, not the level's.
    ReferencePlayer(director, finger, {.level = settings.level, .limit = 1.0}).play(out);
    double simulated = 0.0;
    for (auto _ : state) {
        ReferencePlayer player(director, finger, settings);
        simulated += player.play(out).time;
    }
    state.counters["battle_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    flow_test::forgetGame(app);
}
BENCHMARK(BM_LevelPlayedByTheReferencePlayer)
    ->Arg(4)
    ->Arg(41)
    ->ArgName("level")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
