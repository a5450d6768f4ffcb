// The deep copies a battle takes when it starts: ConfigCenter::start on the level whose instance table and tile
// map are the largest of the shipped levels. The modules are loaded once beforehand, as in the game, so the figure
// is the per-battle copy; the target is well under 2 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game/center/config_center.h"
#include "app/game/config/lang_config.h"
#include "morvix/data_module.h"
#include "support/bench_main.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRoot(FZ_SOURCE_DIR);

int largestLevel() {
    int best = 1;
    std::uintmax_t bestSize = 0;
    for (const auto& entry : fs::directory_iterator(kRoot / "res/config")) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("instance_")) continue;
        const std::string id = name.substr(9, name.size() - 9 - 5);
        const std::uintmax_t size =
            entry.file_size() + fs::file_size(kRoot / "res/config" / ("tollgate_tiled_" + id + ".json"));
        if (size > bestSize) {
            bestSize = size;
            best = std::stoi(id);
        }
    }
    return best;
}

void BM_ConfigCenterStart(benchmark::State& state) {
    morvix::setPathResolver([](std::string_view name) -> std::optional<std::string> {
        const fs::path path = kRoot / name;
        if (fs::is_regular_file(path)) return path.string();
        return std::nullopt;
    });
    const auto texts = std::make_unique<LangConfig>(LangConfig::kChinese);
    g_langConfig = texts.get();
    const int level = largestLevel();
    const std::string mapName = "tollgate_tiled_" + std::to_string(level);
    ConfigCenter center;
    center.start(level, mapName);  // loads the modules once per process, as the game does
    for (auto _ : state) {
        center.start(level, mapName);
        benchmark::DoNotOptimize(center._tiledDataHash);
        center.clear();
    }
    state.SetLabel("level " + std::to_string(level));
    g_langConfig = nullptr;
}
BENCHMARK(BM_ConfigCenterStart)->Unit(benchmark::kMicrosecond);

}  // namespace

FZ_BENCHMARK_MAIN();
