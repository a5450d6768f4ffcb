// The tutorial in the built game: the drawbridge lesson of level 22 appears once the battle is started, holds the
// battle until the hero is sent onto the switch, and gives the battle back when it is.
#include <gtest/gtest.h>

#include <string>

#include "scenario/game_process.h"

namespace {

using scenario::runGame;
using scenario::RunResult;

TEST(TutorialProcess, TheSwitchLessonWaitsForARunOntoTheSwitch) {
    scenario::fs::remove_all(scenario::gameFolder() / "data");
    // The start panel's start, the HUD's start, then a road cell that is not the switch, then the switch (cell 208).
    const RunResult run = runGame("--headless --lang 2",
                                  "level 22\nwait 1.5\ntap 960 110\nwait 1.5\ntap 1840 1015\nwait 0.5\nbattle\ndump\n"
                                  "tap 336 1020\nwait 0.5\nbattle\ntap 720 1020\nwait 0.5\nbattle\nquit\n");
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("text=\" Step on it and\\nsee what happens \""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("MaskNode"), std::string::npos) << run.output;
    const std::size_t held = run.output.find("paused=1");
    ASSERT_NE(held, std::string::npos) << run.output;
    const std::size_t stillHeld = run.output.find("paused=1", held + 1);
    EXPECT_NE(stillHeld, std::string::npos) << "another road cell does not count\n" << run.output;
    EXPECT_NE(run.output.find("paused=0", stillHeld), std::string::npos) << run.output;
}

}  // namespace
