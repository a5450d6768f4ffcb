// The actors' transition tables are read when the game starts: a broken table is printed with its file and line
// before any battle, and the game goes on.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "game_process.h"

namespace {

using namespace scenario;

TEST(TransitionTablesProcess, ABrokenTableIsNamedAtStartUpAndTheGameGoesOn) {
    const fs::path res = gameFolder() / "res";
    fs::remove_all(res);
    fs::create_directories(gameFolder());
    fs::copy(FZ_SOURCE_DIR "/res", res, fs::copy_options::recursive);
    const fs::path hero = res / "config" / "fsm_hero.csv";
    std::stringstream text;
    text << std::ifstream(hero).rdbuf();
    std::ofstream(hero) << std::regex_replace(text.str(), std::regex("\nreborn, +N,"), "\nreborn, Q,");
    fs::remove(res / "config" / "fsm_enemy.csv");

    const RunResult run = runGame("--headless --res " + res.string(), "frames 2\nexpect-scene game_counsel_scene\n");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("res/config/fsm_hero.csv:14: unknown decision \"Q\" (W, N, R, C or F)"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("res/config/fsm_enemy.csv: missing"), std::string::npos) << run.output;

    const RunResult shipped = runGame("--headless", "frames 2\n");
    EXPECT_EQ(shipped.output.find("fsm_"), std::string::npos) << shipped.output;
}

}  // namespace
