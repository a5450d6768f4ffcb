// Start-up of the game, headless, from the application object to the first drawn frame of the first scene; and a
// scene change through the loading scene (title screen to level select, the longest texture list), reporting its
// longest frame on the game-loop thread. Targets: start-up under 300 ms, no frame of the change over 16 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/common/scene_manager.h"
#include "app/config.h"
#include "app/flow/forget_game.h"
#include "app/game/config/lang_config.h"
#include "app/my_app.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/core/file_utils.h"
#include "engine/core/texture_cache.h"
#include "engine/render/null_renderer.h"
#include "engine/render/software_renderer.h"
#include "engine/scene/scene.h"
#include "support/bench_main.h"

namespace {

namespace fs = std::filesystem;
using flow_test::forgetGame;

constexpr float kStep = 1.0f / 60.0f;
const fs::path kRoot(FZ_SOURCE_DIR);
// One folder per process, kept from one benchmark to the next (the saved game of a later start) and removed at exit.
const fs::path kData = fs::temp_directory_path() / ("fz_startup_bench_" + std::to_string(::getpid()));
const struct RemovedAtExit {
    ~RemovedAtExit() { fs::remove_all(kData); }
} s_removeData;

void prepareProcess() {
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.setResourceRoots({(kRoot / "res").string(), (kRoot / "build/res-gen").string()});
    files.setWritablePath(kData.string());
}

enum class Drawing { Null, Software };

std::unique_ptr<MyApp> startGame(Drawing drawing = Drawing::Software) {
    eng::Director& director = eng::Director::getInstance();
    director.setFrameSize(eng::Director::DESIGN_SIZE);
    director.setAudioEngine(eng::AudioEngine::create(true));
    if (drawing == Drawing::Software) {
        director.setRenderer(std::make_unique<eng::SoftwareRenderer>(1920, 1080));
    } else {
        // The frames of a window whose drawing happens on the graphics card, so only the game-loop work counts.
        director.setRenderer(std::make_unique<eng::NullRenderer>(eng::Director::DESIGN_SIZE, true));
    }
    config::apply(director);
    auto app = std::make_unique<MyApp>();
    for (const char* scene : {"start_scene", "tollgate_scene"}) {
        if (!MyApp::hasScene(scene)) {
            MyApp::registerScene(scene,
                                 [](const std::vector<std::string>&) { return eng::Node::create<eng::Scene>(); });
        }
    }
    app->run();
    director.mainLoop(kStep);
    return app;
}

// The Chinese build opens on the health notice. The English build opens on the opening at the first start of all
// (which also creates the database), and with a saved game straight on the title screen, after loading the title's
// textures at once: the longest way to a first frame.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    prepareProcess();
    g_langType = static_cast<int>(state.range(0));
    const bool firstRun = state.range(1) == 1;
    std::unique_ptr<MyApp> app;
    for (auto _ : state) {
        state.PauseTiming();
        if (firstRun) fs::remove_all(kData);
        state.ResumeTiming();
        app = startGame();
        state.PauseTiming();
        forgetGame(app);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstFrame)
    ->Args({LangConfig::kChinese, 1})
    ->Args({LangConfig::kChinese, 0})
    ->Args({LangConfig::kEnglish, 1})
    ->Args({LangConfig::kEnglish, 0})
    ->ArgNames({"lang", "first_run"})
    ->Unit(benchmark::kMillisecond);

void BM_ChangeThroughLoadingScene(benchmark::State& state) {
    constexpr const char* kTarget = "tollgate_scene";
    prepareProcess();
    g_langType = LangConfig::kEnglish;
    std::unique_ptr<MyApp> app = startGame();
    forgetGame(app);
    double longestFrameMs = 0.0;
    int framesPerChange = 0;
    for (auto _ : state) {
        state.PauseTiming();
        app = startGame(state.range(0) == 1 ? Drawing::Software : Drawing::Null);
        // The title screen shows for a while before it is touched: what it asked for in the background is in.
        while (eng::TextureCache::getInstance().getPendingLoadCount() > 0) {
            eng::Director::getInstance().mainLoop(kStep);
        }
        state.ResumeTiming();
        int frames = 0;
        do {
            const auto begin = std::chrono::steady_clock::now();
            // The request comes from a touch, inside a frame: that frame releases and starts the loads.
            if (frames == 0) g_sceneManager->enterScene(kTarget);
            eng::Director::getInstance().mainLoop(kStep);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begin;
            longestFrameMs = std::max(longestFrameMs, took.count());
            ++frames;
            // The loading scene names the next scene in one frame and the director swaps them at the start of
            // the next, which also takes the loading scene down and draws the new one: that frame counts too.
        } while (eng::Director::getInstance().getRunningScene()->getName() != kTarget);
        framesPerChange = std::max(framesPerChange, frames);
        state.PauseTiming();
        forgetGame(app);
        state.ResumeTiming();
    }
    state.counters["longest_frame_ms"] = longestFrameMs;
    state.counters["frames"] = framesPerChange;
}
BENCHMARK(BM_ChangeThroughLoadingScene)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"software_draw"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(fz_bench::iterations(10));

}  // namespace

FZ_BENCHMARK_MAIN();
