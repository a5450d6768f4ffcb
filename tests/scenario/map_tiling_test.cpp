// The built game draws the maps of levels of both themes with a brick picture over every road cell, read from the
// pictures the battle's world layer holds, and screenshots them for a look.
#include <gtest/gtest.h>

#include <string>

#include "scenario/game_process.h"

namespace {

TEST(MapTiling, EveryRoadCellOfLevelsOfBothThemesHasItsBrick) {
    scenario::fs::remove_all(scenario::gameFolder() / "data");
    // Bends and junctions of narrow road, device rims, merged runs; 10001 is a holiday level of the other theme.
    const int levels[] = {1, 9, 22, 10001};
    std::string script = "wait 3\n";
    for (const int level : levels) {
        const std::string shot = (scenario::gameFolder() / ("map_" + std::to_string(level) + ".png")).string();
        script += "level " + std::to_string(level) + "\nwait 2\nbattle\nshot " + shot + "\nbricks\n";
    }
    const scenario::RunResult run = scenario::runGame("--headless --seed 7", script + "quit\n");
    ASSERT_EQ(run.code, 0) << run.output;
    std::size_t at = 0;
    for (const int level : levels) {
        SCOPED_TRACE(level);
        at = run.output.find("battle level=" + std::to_string(level) + " ", at);
        ASSERT_NE(at, std::string::npos) << run.output;
        const std::size_t shot = run.output.find("shot: ", at);
        const std::size_t bricks = run.output.find("bricks road=", at);
        ASSERT_NE(shot, std::string::npos) << run.output;
        ASSERT_NE(bricks, std::string::npos) << run.output;
        const std::string line = run.output.substr(bricks, run.output.find('\n', bricks) - bricks);
        EXPECT_NE(line.find(" bare=none"), std::string::npos) << line;
        EXPECT_EQ(line.find("road=0 "), std::string::npos) << line;
        EXPECT_GT(scenario::fs::file_size(scenario::gameFolder() / ("map_" + std::to_string(level) + ".png")), 0u);
    }
    EXPECT_EQ(run.output.find("not found"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("brick error"), std::string::npos) << run.output;
}

}  // namespace
