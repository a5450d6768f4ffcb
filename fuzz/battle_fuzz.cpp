// Plays a small level under an arbitrary sequence of touches, keys and battle commands (the input is a play
// script): nothing may crash or do undefined arithmetic, and the enemy counts hold after every command: the live
// and the remaining enemies are never negative, and both are 0 once the battle is won.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/config.h"
#include "app/game/config/lang_config.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_model.h"
#include "app/launcher/battle_commands.h"
#include "app/my_app.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/core/file_utils.h"
#include "engine/driver/script_runner.h"
#include "engine/platform/device.h"

namespace {

namespace fs = std::filesystem;

// A normal level of three stages, without a tutorial that would hold the HUD.
constexpr const char* kEnterLevel = "level 4\nwait 1\n";
// What one input may play: enough for the briefing, a stage and its waves, short enough to keep the pace.
constexpr double kMostSeconds = 60.0;
constexpr std::size_t kMostCommands = 200;

std::unique_ptr<MyApp> g_game;
eng::DriverOptions g_driver;

// Runs one command; the printed lines go nowhere.
void run(const eng::ScriptCommand& command) {
    std::ostringstream sink;
    eng::ScriptRunner(eng::Director::getInstance(), sink, sink, g_driver).run({command});
}

void runScript(const std::string& text) {
    const eng::ParsedScript parsed = eng::parsePlayScript(text, g_driver.extensions);
    for (const eng::ScriptCommand& c : std::get<std::vector<eng::ScriptCommand>>(parsed)) run(c);
}

// `decidedByScript`: the script's `end` gave the result, so enemies may still be to come.
void checkEnemyCounts(bool decidedByScript) {
    const GameModel* model = g_gameModel;
    if (model == nullptr || g_gameCtrl == nullptr) return;
    const bool won = !decidedByScript && g_gameCtrl->result() == GameCtrl::Result::won;
    if (model->_liveEnemyCount < 0 || model->_lvRemainEnemyCount < 0 ||
        (won && (model->_liveEnemyCount != 0 || model->_lvRemainEnemyCount != 0))) {
        std::fprintf(stderr, "battle_fuzz: enemies live %d, remaining %d, result %s\n", model->_liveEnemyCount,
                     model->_lvRemainEnemyCount, won ? "won" : "not won");
        std::abort();
    }
}

// Commands that leave the level or the game, or only write files, are not played; time is capped.
bool playable(eng::ScriptCommand& c, double& seconds) {
    using Kind = eng::ScriptCommand::Kind;
    if (c.kind == Kind::Quit || c.kind == Kind::Shot || c.kind == Kind::Dump) return false;
    if (c.kind == Kind::Extra && c.text == "level") return false;
    if (c.kind == Kind::Key && c.text == "home") return false;
    if (c.kind == Kind::Wait) c.numbers[0] = std::min(c.numbers[0], kMostSeconds - seconds);
    if (c.kind == Kind::Frames) c.numbers[0] = std::min(c.numbers[0], (kMostSeconds - seconds) * 60.0);
    if (c.kind == Kind::Drag) c.numbers[4] = std::min(c.numbers[4], 2.0);
    seconds += c.kind == Kind::Wait ? c.numbers[0] : c.kind == Kind::Frames ? c.numbers[0] / 60.0 : 1.0 / 60.0;
    return seconds <= kMostSeconds;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const fs::path data = fs::temp_directory_path() / ("fz_battle_fuzz_" + std::to_string(getpid()));
    fs::remove_all(data);
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.setResourceRoots({std::string(FZ_SOURCE_DIR) + "/res", std::string(FZ_SOURCE_DIR) + "/build/res-gen"});
    files.setWritablePath(data.string());
    g_langType = LangConfig::kEnglish;
    eng::Director& director = eng::Director::getInstance();
    director.setFrameSize({1920.0f, 1080.0f});
    director.setAudioEngine(eng::AudioEngine::create(true));
    config::apply(director);
    g_game = std::make_unique<MyApp>();
    g_game->run();
    g_driver.extensions = battleScriptCommands();
    g_driver.runExtension = runBattleScriptCommand;
    runScript("wait 8\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parsed = eng::parsePlayScript(std::string(reinterpret_cast<const char*>(data), size), g_driver.extensions);
    auto* commands = std::get_if<std::vector<eng::ScriptCommand>>(&parsed);
    if (commands == nullptr || eng::Director::getInstance().isEnded()) return -1;
    runScript(kEnterLevel);
    checkEnemyCounts(false);
    double seconds = 0;
    std::size_t played = 0;
    bool ended = false;
    for (eng::ScriptCommand& c : *commands) {
        if (++played > kMostCommands) break;
        if (!playable(c, seconds)) continue;
        // Only a battle still running can be decided by the command.
        ended = ended || (c.kind == eng::ScriptCommand::Kind::Extra && c.text == "end" && g_gameCtrl != nullptr &&
                          !g_gameCtrl->_gameIsFinish);
        run(c);
        checkEnemyCounts(ended);
    }
    return 0;
}
