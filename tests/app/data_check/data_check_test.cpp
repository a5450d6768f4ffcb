// The data check over the shipped levels, and over a small broken data set with each kind of problem once.
#include "app/data_check/data_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "sorted_lines.h"

namespace {

using data_check_test::sortedLines;

// Goes through the real configuration in the source tree, so an edit to a shipped level can fail
// this test without any change in code. The expected result is a count of zero problems, and the
// collected report is printed on failure to show which file and place to look at.
TEST(DataCheck, TheShippedLevelsAreSound) {
    std::ostringstream out;
    EXPECT_EQ(fz::checkGameData(std::string(FZ_SOURCE_DIR) + "/res/config", out), 0) << out.str();
}

// One run over the whole fixture folder must yield the full list, which also shows that a problem
// in one file does not stop the check from reaching the others.
TEST(DataCheck, EachKindOfProblemIsNamedWithItsFileAndPath) {
    std::ostringstream out;
    // The data is read from the fixture folder, yet the report names files under res/config and
    // res/ui, so the expected lines do not depend on where the fixtures lie.
    const int problems = fz::checkGameData(std::string(FZ_TEST_FIXTURES) + "/levels/broken", out);
    const std::vector<std::string> expected = sortedLines(
        "res/config/common.json: Enemy[2][1].name: \"jellyfish\" is no type of the registry\n"
        "res/config/common.json: Enemy[2][1]: \"skel_jellyfish_1.json\" is not in res/config/images_list.json\n"
        "res/config/main.json: main[2].tower[1]: no Tower 7 at level 1\n"
        "res/config/instance_2.json: createEnemy[1].createPoint: spawn point 2 is not in stage 1's list\n"
        "res/config/instance_2.json: createEnemy[1].enemySeq[2]: enemy key 5 is not in enemy\n"
        // One past the last stage: refused as a stage, not as a spawn point of a stage that is not there.
        "res/config/instance_2.json: createEnemy[2].stageID: stage 3 does not exist\n"
        "res/config/instance_2.json: enemy[2]: no Enemy 9 at level 1\n"
        "res/config/instance_2.json: box[1].data[1].id: no item or trap 4 at level 1\n"
        "res/config/instance_2.json: box[1].data[3]: a second coin entry; a box pays one of them only\n"
        "res/config/instance_2.json: box[2].deviceId: \"switch\" is no box, water box, purse or dragonfly\n"
        "res/config/tollgate_tiled_2.json: layers.trap: the layer is missing\n"
        "res/config/tollgate_tiled_2.json: layers.award[2].properties.toBox: box 5 does not exist\n"
        "res/config/tollgate_tiled_2.json: layers.createPoint: spawn point 2 cannot reach the hero over passable road\n"
        "res/config/instance_3.json: (file): missing\n"
        "res/ui/game_ui.ExportJson: (file): missing\n"
        "res/config/main.json: main[1].introduce: \"gluefloor\" first appears here without its card (Introduce has "
        "none)\n"
        // Levels 1 and 2 have the tutorial's lessons, which build and point on cells these small maps lack.
        "res/config/instance_1.json: stage: the tutorial needs at least 3 stages\n"
        "res/config/tollgate_tiled_1.json: cell 96: the tutorial needs a device here\n"
        "res/config/tollgate_tiled_1.json: cell 142: the tutorial needs a device here\n"
        "res/config/tollgate_tiled_1.json: cell 166: the tutorial needs a tower place here\n"
        "res/config/tollgate_tiled_1.json: cell 167: the tutorial needs a tower place here\n"
        "res/config/tollgate_tiled_1.json: cell 75: the tutorial needs this cell on the map\n"
        "res/config/tollgate_tiled_1.json: cell 204: the tutorial needs this cell on the map\n"
        "res/config/tollgate_tiled_2.json: cell 146: the tutorial needs a trap place here\n"
        "res/config/tollgate_tiled_2.json: cell 147: the tutorial needs a trap place here\n"
        "res/config/tollgate_tiled_2.json: cell 83: the tutorial needs this cell on the map\n"
        "res/config/tollgate_tiled_2.json: cell 149: the tutorial needs this cell on the map\n"
        "res/config/tollgate_tiled_2.json: cell 210: the tutorial needs this cell on the map\n");
    // Not const, because the line about malformed JSON is taken out below before the comparison.
    std::vector<std::string> got = sortedLines(out.str());
    // Compared before that line is erased: the returned number counts the malformed file too, and
    // each problem must take exactly one line of the report.
    EXPECT_EQ(problems, static_cast<int>(got.size()));
    // The parser's own wording follows the file, line and column.
    const auto malformed = std::find_if(got.begin(), got.end(), [](const std::string& line) {
        // Matches just the start of the line, up to the words this test can rely on; the rest
        // comes from the JSON parser.
        return line.starts_with("res/config/tollgate_tiled_3.json: line 3 column 1: malformed JSON");
    });
    // Has to stop the test on failure, since erasing the end iterator is undefined behaviour.
    ASSERT_NE(malformed, got.end()) << out.str();
    got.erase(malformed);
    // Whole lists are compared, so a missing line, an extra one or the same problem reported twice
    // fails.
    EXPECT_EQ(got, expected) << out.str();
}

TEST(DataCheck, AMissingFolderIsReportedNotFatal) {
    std::ostringstream out;
    // A folder that does not exist gives a count of 6 instead of an exception or an early exit.
    EXPECT_EQ(fz::checkGameData(std::string(FZ_TEST_FIXTURES) + "/levels/no-such-folder", out), 6);
    EXPECT_NE(out.str().find("res/config/main.json: (file): missing"), std::string::npos);
}

}  // namespace
