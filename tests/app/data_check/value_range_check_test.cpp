// The range checks of the data check: numbers a battle would break on, the economy table and the sprite-sheet
// groups, each named with its file, its place and what it must be.
#include "app/data_check/value_range_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "morvix/json_reader.h"
#include "sorted_lines.h"

namespace fz::data_check {
namespace {

// Builds the input of a check from text, under the name that the report will print.
DataFile file(const std::string& name, const std::string& json) {
    morvix::JsonError error;
    const std::optional<morvix::Value> root = morvix::parseJson(json, error);
    // An ASSERT cannot be used in a function that returns a value, so bad JSON marks the test as
    // failed and the check goes on with a default value.
    EXPECT_TRUE(root) << error.message;
    return {name, root.value_or(morvix::Value())};
}

using data_check_test::sortedLines;

// Reads a configuration file from the source tree as text. One that cannot be opened yields empty
// text, without an error here.
std::string shipped(const char* name) {
    std::ifstream in(std::string(FZ_SOURCE_DIR) + "/res/config/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ValueRangeCheck, CountdownsCoinsAndDeviceCellsOutOfRangeAreNamedWithTheirRange) {
    // Limits count as allowed: 3600 seconds with 0 coins in stage 3, and time 0 with award 1000000
    // in wave 2, give no line. The time given as text gives none here either.
    const DataFile instance = file("i.json", R"({
        "stage": [{"readyTime": 1e300, "coin": 1e300}, {"readyTime": 5, "coin": -1e9}, {"readyTime": 3600, "coin": 0}],
        "createEnemy": [{"time": 1e300, "award": -1}, {"time": 0, "award": 1000000}, {"time": "soon", "award": 3}]})");
    // Takes the number as text so that it reaches the parser exactly as written, which matters for
    // 2147483648, one more than a signed 32-bit integer holds, and for 1e18.
    const auto device = [](const std::string& posNo) {
        return R"({"x": 0, "y": 0, "properties": [{"name": "posNo", "value": )" + posNo + "}]}";
    };
    // The map has 4 * 3 = 12 cells, so the fourth device, on cell 12, is the highest that passes.
    // The fifth is within the range but not whole, and the sixth has no posNo and is left alone.
    const DataFile map = file("m.json", R"({"width": 4, "height": 3, "layers": [{"name": "envDev", "objects": [)" +
                                            device("2147483648") + "," + device("-1") + "," + device("1e18") + "," +
                                            device("12") + "," + device("1.5") + R"(, {"x": 0, "y": 0}]}]})");
    std::ostringstream out;
    ProblemLog log(out);
    checkLevelValueRanges(instance, map, log);
    const std::vector<std::string> expected = sortedLines(
        "i.json: stage[1].readyTime: must be a number from 0 to 3600\n"
        "i.json: stage[1].coin: must be a number from 0 to 1000000\n"
        "i.json: stage[2].coin: must be a number from 0 to 1000000\n"
        "i.json: createEnemy[1].time: must be a number from 0 to 3600\n"
        "i.json: createEnemy[1].award: must be a number from 0 to 1000000\n"
        "m.json: layers.envDev[1].properties.posNo: must be a cell of the map, a whole number from 1 to 12\n"
        "m.json: layers.envDev[2].properties.posNo: must be a cell of the map, a whole number from 1 to 12\n"
        "m.json: layers.envDev[3].properties.posNo: must be a cell of the map, a whole number from 1 to 12\n"
        "m.json: layers.envDev[5].properties.posNo: must be a cell of the map, a whole number from 1 to 12\n");
    EXPECT_EQ(sortedLines(out.str()), expected) << out.str();
    // The log's own count must agree with the nine printed lines.
    EXPECT_EQ(log.count(), static_cast<int>(expected.size()));
}

TEST(ValueRangeCheck, TheShippedEconomyAndSheetGroupsAreSoundAndBrokenOnesAreNamed) {
    std::ostringstream out;
    ProblemLog log(out);
    // The shipped files go first and must leave the log empty, because the same log and stream
    // then collect the broken ones, and the final comparison covers everything printed.
    checkEconomy(file("gem_system.json", shipped("gem_system.json")), log);
    checkSheetGroups(file("autoPackPlist.json", shipped("autoPackPlist.json")), log);
    EXPECT_EQ(log.count(), 0) << out.str();

    // Each fault sits beside sound entries that must stay silent. Goods 99 is missing from a table
    // holding 1 and 2, gailv 10001 is one above its limit, and achieveNum 0 is one below its
    // lowest value. The absent dressAddition is reported like a number out of range, while the
    // absent gem table gets a message of its own.
    checkEconomy(file("e.json", R"({
        "goods": {"1": {"price": -1, "isSale": 0}, "2": {"price": 5, "isSale": 2}},
        "playerLevel": {"1": {"gemAddition": 0, "shellAddition": 0}},
        "tollgateAward": [{"lv": 1, "star1": 1, "star2": 2, "star3": 3, "sp1": 0, "sp2": 0, "sp3": 0,
                           "shellFactor": 1e300}],
        "shell": [{"gailv": 10001, "goodsId": 99, "num": 1}],
        "task": {"1": {"achieveNum": 0, "award": 1, "awardNum": 5}},
        "qiandao": "every day",
        "unlock_level": {"1": {"starNum": 0, "coins": 0}},
        "vit": {"1": {"type": 0, "price": 0, "data": 5}}})"),
                 log);
    // The first group is sound. The second is a bare name instead of a list, and the third is a
    // list whose entry is no name; both get the same message.
    checkSheetGroups(file("p.json", R"({"start_scene": ["start_ui.plist"], "game_scene": "game_ui.plist",
                                        "BigCommon": [1]})"),
                     log);
    const std::vector<std::string> expected = sortedLines(
        "e.json: goods[1].price: must be a number from 0 to 1000000000\n"
        "e.json: goods[2].isSale: must be a number from 0 to 1\n"
        "e.json: playerLevel[1].dressAddition: must be a number from 0 to 1000000000\n"
        "e.json: tollgateAward[1].shellFactor: must be a number from 0 to 1000000000\n"
        "e.json: shell[1].gailv: must be a number from 0 to 10000\n"
        "e.json: shell[1].goodsId: no goods 99\n"
        "e.json: task[1].achieveNum: must be a number from 1 to 1000000000\n"
        "e.json: qiandao: must be a table of the sign-in days 1 to 7\n"
        "e.json: gem: the table is missing\n"
        "p.json: game_scene: must be a list of sprite-sheet file names\n"
        "p.json: BigCommon: must be a list of sprite-sheet file names\n");
    EXPECT_EQ(sortedLines(out.str()), expected) << out.str();
}

}  // namespace
}  // namespace fz::data_check
