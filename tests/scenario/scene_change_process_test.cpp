// Scene changes the built game must refuse, run as a process: the player is never stranded on a screen with no
// way out.
#include <gtest/gtest.h>

#include <filesystem>

#include "scenario/game_process.h"

namespace {

// A battle asked for a level the data does not have is refused before anything is loaded: a minute later the title
// still runs and the back key still asks to quit.
TEST(SceneChangeProcess, ALevelThatCannotBePlayedLeavesTheTitleWorking) {
    std::filesystem::remove_all(scenario::gameFolder() / "data");
    const scenario::RunResult run =
        scenario::runGame("--headless",
                          "wait 11\nexpect-scene start_scene\ntap 1500 380\nwait 1.2\ntap 1500 380\nwait 1\n"
                          "level 99999\nwait 60\nexpect-scene start_scene\nkey back\ndump\n");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("level 99999 is not played"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("您确定要退出游戏吗？"), std::string::npos) << run.output;
}

}  // namespace
