// The sign-in panel of a first start over an economy table whose sign-in days are no table: the start names it and
// the day cards show no award instead of "nil".
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "game_process.h"

namespace {

using namespace scenario;

TEST(BrokenSignInProcess, TheDayCardsShowNoAwardAndTheStartNamesTheTable) {
    const fs::path res = gameFolder() / "res";
    fs::remove_all(res);
    fs::create_directories(gameFolder());
    fs::copy(FZ_SOURCE_DIR "/res", res, fs::copy_options::recursive);
    const fs::path economyFile = res / "config" / "gem_system.json";
    nlohmann::json economy = nlohmann::json::parse(std::ifstream(economyFile));
    economy["qiandao"] = "every day";
    std::ofstream(economyFile) << economy.dump();

    // The first start opens the sign-in panel over the title.
    const RunResult run = runGame("--headless --lang 2 --res " + res.string(), "wait 11\ndump\n");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("gem_system.json: qiandao is no table of sign-in days"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("name=\"jianglishuliang_label_1\""), std::string::npos) << "the panel is not up";
    EXPECT_FALSE(std::regex_search(run.output, std::regex("text=\"\\s*nil\\s*\""))) << run.output;
}

}  // namespace
