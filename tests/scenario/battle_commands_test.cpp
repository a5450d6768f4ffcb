// The battle's script commands in the built game: a level entered from the title screen prints its state line,
// gives cell centres and draws a screenshot; a level can be entered again from inside a battle.
#include <gtest/gtest.h>

#include <string>

#include "scenario/game_process.h"

namespace {

using scenario::runGame;
using scenario::RunResult;

TEST(BattleCommands, ALevelEnteredFromTheTitleScreenRunsAndReportsItself) {
    scenario::fs::remove_all(scenario::gameFolder() / "data");
    const std::string shot = (scenario::gameFolder() / "battle.png").string();
    const RunResult run = runGame("--headless --lang 2",
                                  "battle\nwait 3\nlevel 1\nwait 2\nexpect-scene game_scene\nbattle\ncell 1\ncell 221\n"
                                  "shot " +
                                      shot + "\nlevel 1\nwait 1\nbattle\nquit\n");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("battle none\n"), std::string::npos) << run.output;
    // The battle opens paused on its second frame, with stage 1 of 3 and its coins granted.
    EXPECT_NE(run.output.find("battle level=1 stage=1/3 time=0.0 money=250 hp=100/100 enemies=0 towers=0 traps=0 "
                              "paused=1 result=running\n"),
              std::string::npos)
        << run.output;
    // Level 1 is 20 x 11 cells of 96 on a 1080 screen: the grid starts 12 units up.
    EXPECT_NE(run.output.find("cell 1 48.0 60.0\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("cell 221 none\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("shot: " + shot), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("battle level=1 stage=1/3 time=0.0 "), std::string::npos) << run.output;
}

// A level that sets the hero's hit points over the dress's reports them as its full mark.
TEST(BattleCommands, TheStateLineTakesTheLevelsOwnHitPointsAsFull) {
    scenario::fs::remove_all(scenario::gameFolder() / "data");
    const RunResult run = runGame("--headless", "level 10\nwait 2\nbattle\nlevel 21\nwait 2\nbattle\nquit\n");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("battle level=10 "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(" hp=115/115 "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(" hp=130/130 "), std::string::npos) << run.output;
}

TEST(BattleCommands, AMalformedLevelLineStopsTheScriptBeforeItRuns) {
    const RunResult run = runGame("--headless", "level one\n");
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.output.find("script:1: not a whole number \"one\"; usage: level N"), std::string::npos) << run.output;
}

}  // namespace
