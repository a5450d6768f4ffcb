// Runs the built game as a process, the way CI and people drive it headless.
#include <gtest/gtest.h>

#include <string>

#include "scenario/game_process.h"

namespace {

using scenario::runGame;
using scenario::RunResult;

// The scene line and the root line of the dump are matched as one string, so nothing may be
// printed between the two commands. The root's centre (960, 540) is half of a 1920 x 1080 screen.
TEST(HeadlessRun, DumpShowsTheFirstScene) {
    const RunResult run = runGame("--headless", "frames 2\nscene\ndump\nexpect-scene game_counsel_scene\n");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("game_counsel_scene\n0 Scene name=\"game_counsel_scene\" tag=-1 visible=1 "
                              "pos=(0.0,0.0) center=(960.0,540.0)\n"),
              std::string::npos)
        << run.output;
}

// Code 2 means the script could not be read or parsed, 3 that it ran and met another scene than
// the one expected. Script lines count from 1, so "hop" after "wait 1" is reported as script:2.
TEST(HeadlessRun, ExitCodesTellMalformedScriptsFromFailedExpectations) {
    const RunResult malformed = runGame("--headless", "wait 1\nhop\n");
    EXPECT_EQ(malformed.code, 2);
    EXPECT_NE(malformed.output.find("script:2: unknown command \"hop\""), std::string::npos) << malformed.output;
    const RunResult failed = runGame("--headless", "expect-scene battle\n");
    EXPECT_EQ(failed.code, 3);
    EXPECT_NE(failed.output.find("script:1: expected scene \"battle\""), std::string::npos) << failed.output;
    // With no script text, runGame adds no --script of its own, so this path is the only one the
    // game gets.
    const RunResult missing = runGame("--headless --script /nonexistent/fz_script.txt");
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.output.find("cannot read the script /nonexistent/fz_script.txt"), std::string::npos);
}

TEST(HeadlessRun, HelpListsEveryOptionAndBadOptionsAreRefused) {
    const RunResult help = runGame("--help");
    EXPECT_EQ(help.code, 0);
    for (const char* option :
         {"--data-dir", "--res", "--headless", "--script", "--seed", "--lang", "--platform", "--check-data"}) {
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    }
    const RunResult bad = runGame("--lang 3");
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.output.find("--lang takes 1 or 2"), std::string::npos) << bad.output;
}

TEST(HeadlessRun, CheckDataPassesTheShippedLevelsAndFailsOnMissingOnes) {
    const RunResult shipped = runGame("--check-data");
    EXPECT_EQ(shipped.code, 0) << shipped.output;
    const RunResult empty = runGame("--check-data --res " + scenario::gameFolder().string());
    EXPECT_EQ(empty.code, 1);
    EXPECT_NE(empty.output.find("res/config/main.json: (file): missing"), std::string::npos) << empty.output;
}

}  // namespace
