/*
 * Brings the whole game up inside the benchmark process and tears it down again. Construction
 * empties the data folder, configures the shared FileUtils and Director, and runs the app; only
 * then are the script runner and the finger built on that same Director. Each play call sends a
 * new reference player through them. Because the Director is process-wide, the destructor has to
 * clear the game out.
 */
#include "support/headless_game.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "app/config.h"
#include "app/flow/forget_game.h"
#include "app/game/config/lang_config.h"
#include "app/launcher/battle_commands.h"
#include "app/my_app.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/core/file_utils.h"
#include "engine/platform/picture_memory.h"

namespace fz_bench {

namespace {

namespace fs = std::filesystem;

// One folder per process: runs of the benchmark side by side (CI of several checkouts) keep out of each other's way.
fs::path dataPath(const std::string& dataFolder) {
    return fs::temp_directory_path() / (dataFolder + "_" + std::to_string(::getpid()));
}

eng::DriverOptions battleDriver() {
    eng::DriverOptions driver;
    driver.extensions = battleScriptCommands();
    driver.runExtension = runBattleScriptCommand;
    return driver;
}

std::unique_ptr<MyApp> startGame(const std::string& dataFolder) {
    eng::returnFreedPicturesToTheSystem();
    const fs::path root(FZ_SOURCE_DIR);
    const fs::path data = dataPath(dataFolder);
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.setResourceRoots({(root / "res").string(), (root / "build/res-gen").string()});
    // Clears what an earlier process with the same id may have left; a folder that does not exist
    // is no error.
    fs::remove_all(data);
    files.setWritablePath(data.string());
    g_langType = LangConfig::kEnglish;
    eng::Director& director = eng::Director::getInstance();
    director.setAudioEngine(eng::AudioEngine::create(true));
    config::apply(director);
    auto app = std::make_unique<MyApp>();
    app->run();
    return app;
}

}  // namespace

// Members initialize in declaration order, so the game is running before _runner takes the
// Director, and _out exists before _runner refers to it.
HeadlessGame::HeadlessGame(const std::string& dataFolder)
    : _data(dataPath(dataFolder)),
      _app(startGame(dataFolder)),
      _runner(eng::Director::getInstance(), _out, _out, battleDriver()),
      _finger(_runner) {}

HeadlessGame::~HeadlessGame() {
    flow_test::forgetGame(_app);
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing, which in a destructor
    // would end the process.
    fs::remove_all(_data, ignored);
}

AutoplayResult HeadlessGame::play(int level, double limit) {
    ReferencePlayer player(eng::Director::getInstance(), _finger, {.level = level, .limit = limit});
    return player.play(_out);
}

}  // namespace fz_bench
