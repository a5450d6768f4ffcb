// A scene change the built game cannot make, run as a process: Start on the title screen asks for the level-select
// scene, which this build does not have yet, and a new title screen comes back instead.
#include <gtest/gtest.h>

#include <filesystem>

#include "scenario/game_process.h"

namespace {

TEST(SceneChangeProcess, StartWithoutTheLevelSelectGivesTheTitleBackAndTheBackKeyStillWorks) {
    std::filesystem::remove_all(scenario::gameFolder() / "data");
    // To the title, the sign-in claimed and closed, then Start; a minute later the title still runs.
    const scenario::RunResult run = scenario::runGame(
        "--headless", "wait 11\nexpect-scene start_scene\ntap 1500 380\nwait 1.2\ntap 1500 380\nwait 1\n"
                      "tap 960 700\nwait 60\nexpect-scene start_scene\nkey back\ndump\n");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("scene tollgate_scene cannot be entered (no scene module of that name); back to start_scene"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("您确定要退出游戏吗？"), std::string::npos) << run.output;
}

}  // namespace
