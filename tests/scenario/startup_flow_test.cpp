// Start-up of the built game as a process: the first scenes of each build language, and a start that cannot find
// its data.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "scenario/game_process.h"

namespace {

using scenario::runGame;
using scenario::RunResult;

// The two scene checks bracket the change: the notice still stands at 2.2 seconds, and two frames
// later the opening has taken over. A notice much shorter or longer fails one of them.
TEST(StartupFlow, ChineseFirstRunShowsTheNoticeThenTheOpening) {
    scenario::fs::remove_all(scenario::gameFolder() / "data");
    const RunResult run = runGame("--headless --lang 1 --seed 7",
                                  "expect-scene game_counsel_scene\nwait 2.2\nexpect-scene game_counsel_scene\n"
                                  "frames 2\nexpect-scene opening_scene\n");
    EXPECT_EQ(run.code, 0) << run.output;
}

TEST(StartupFlow, OpeningLeadsToTheTitleScreenAndTheNextStartGoesThereAtOnce) {
    scenario::fs::remove_all(scenario::gameFolder() / "data");
    const RunResult first = runGame("--headless --lang 1",
                                    "wait 2.3\nexpect-scene opening_scene\nwait 10\n"
                                    "expect-scene start_scene\n");
    EXPECT_EQ(first.code, 0) << first.output;
    // The data folder is kept between the two runs, so this start finds the save the first one
    // left. The notice is still shown, but the opening is skipped.
    const RunResult second = runGame("--headless --lang 1",
                                     "wait 2.2\nexpect-scene game_counsel_scene\nframes 2\n"
                                     "expect-scene start_scene\n");
    EXPECT_EQ(second.code, 0) << second.output;
}

TEST(StartupFlow, EnglishFirstRunOpensOnTheOpening) {
    scenario::fs::remove_all(scenario::gameFolder() / "data");
    // No wait comes before the check, so with --lang 2 the opening itself must be the first scene,
    // without a notice.
    const RunResult run = runGame("--headless --lang 2", "scene\nexpect-scene opening_scene\n");
    EXPECT_EQ(run.code, 0) << run.output;
}

TEST(StartupFlow, MissingDataStopsStartUpWithThePrintedTrace) {
    const scenario::fs::path empty = scenario::gameFolder() / "empty_res";
    // The folder exists but is empty, so the failure is a missing file and not a missing folder.
    scenario::fs::create_directories(empty);
    const RunResult run = runGame("--headless --res " + empty.string(), "scene\n");
    EXPECT_EQ(run.code, 1) << run.output;
    EXPECT_NE(run.output.find("----------------------------------------\n"
                              "ERROR: res/config/autoPackPlist.json is missing or broken\n\n"
                              "stack traceback:\n"),
              std::string::npos)
        << run.output;
    // The trace is the stack of the place that threw, not of the one that caught, and starts right there.
    constexpr std::string_view kHeading = "stack traceback:\n\t";
    const auto heading = run.output.find(kHeading);
    // Has to stop the test here: npos plus the heading's 18 characters would wrap round to 17, and
    // the text cut out below would be unrelated.
    ASSERT_NE(heading, std::string::npos) << run.output;
    const auto firstFrame = heading + kHeading.size();
    // Takes the rest of that line. With no newline after it, the length becomes huge and substr
    // clips it to the end of the output.
    const std::string frame = run.output.substr(firstFrame, run.output.find('\n', firstFrame) - firstFrame);
    EXPECT_NE(frame.find("AssetsManager::AssetsManager("), std::string::npos) << run.output;
}

}  // namespace
