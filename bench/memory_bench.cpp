// Memory by scene, headless as `--headless` runs: the title screen, the level-select map and the heaviest battle
// (level 77 played by the reference player), each entered from the one before as a player goes. For each: the
// texture cache (pictures and bytes of pixels held), the pixels of every texture alive (also those only nodes
// still hold), and the resident memory when the scene is reached and at its peak since the scene was asked for.
// FZ_BENCH_TEXTURES=N also prints each scene's N largest cached pictures with their holders.
// Target: the battle's peak at most 150 MiB. Measured on the release build: 145 MiB (124 MiB resident at the end,
// 87 MiB of it pixels), where `--autoplay 77` peaked at 170 to 185 MiB before scenes let go of what they loaded for
// themselves, freed pictures went back to the system and the effect sheets were trimmed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "app/common/scene_manager.h"
#include "engine/core/director.h"
#include "engine/core/texture_cache.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "support/bench_main.h"
#include "support/headless_game.h"

namespace {

constexpr double kMiB = 1024.0 * 1024.0;
constexpr float kStep = 1.0f / 60.0f;
constexpr int kLevel = 77;

// A field of /proc/self/status in MiB ("VmRSS", "VmHWM").
double statusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024.0;
    }
    return 0.0;
}

// The peak resident size starts again from the current one.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

fz_bench::HeadlessGame& game() {
    static const auto held = std::make_unique<fz_bench::HeadlessGame>("fz_memory_bench");
    return *held;
}

void runUntilScene(const std::string& name) {
    eng::Director& director = eng::Director::getInstance();
    for (int frame = 0; frame < 60 * 60 && director.getRunningScene()->getName() != name; ++frame) {
        director.mainLoop(kStep);
    }
}

void report(benchmark::State& state, const char* scene) {
    const auto entries = eng::TextureCache::getInstance().describe();
    std::size_t cached = 0;
    for (const auto& entry : entries) cached += entry.bytes;
    state.counters["pictures"] = static_cast<double>(entries.size());
    state.counters["cache_MiB"] = static_cast<double>(cached) / kMiB;
    state.counters["live_MiB"] = static_cast<double>(eng::Texture::getLiveBytes()) / kMiB;
    state.counters["rss_MiB"] = statusMiB("VmRSS");
    state.counters["peak_MiB"] = statusMiB("VmHWM");
    const char* listed = std::getenv("FZ_BENCH_TEXTURES");
    const std::size_t count = listed != nullptr ? std::strtoul(listed, nullptr, 10) : 0;
    for (std::size_t i = 0; i < count && i < entries.size(); ++i) {
        const auto& e = entries[i];
        std::printf("%-8s %7.2f MiB %5d x %-5d users %ld  %s\n", scene, static_cast<double>(e.bytes) / kMiB, e.width,
                    e.height, e.users, e.path.c_str());
    }
}

void BM_TitleScreen(benchmark::State& state) {
    resetPeak();
    for (auto _ : state) {
        game();
        runUntilScene(SceneManager::kStartScene);
    }
    report(state, "title");
}
BENCHMARK(BM_TitleScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LevelSelectMap(benchmark::State& state) {
    game();
    resetPeak();
    for (auto _ : state) {
        g_sceneManager->enterScene("tollgate_scene");
        runUntilScene("tollgate_scene");
    }
    report(state, "map");
}
BENCHMARK(BM_LevelSelectMap)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Level77Battle(benchmark::State& state) {
    game();
    resetPeak();
    for (auto _ : state) {
        game().play(kLevel, 1200.0);
    }
    report(state, "battle");
    state.SetLabel("target: peak_MiB at most 150");
}
BENCHMARK(BM_Level77Battle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

FZ_BENCHMARK_MAIN();
