// The handbook's figures are written by hand in both text tables; they must say what the battle records say.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

namespace {

using nlohmann::json;

// A file that cannot be opened leaves the stream without content, on which the parser throws, so a
// wrong path fails the test instead of yielding an empty table.
json readConfig(const std::string& name) {
    std::ifstream in(std::string(FZ_SOURCE_DIR) + "/res/config/" + name);
    return json::parse(in);
}

// Every number anywhere in a record, nested ranges included.
void collectNumbers(const json& node, std::set<double>& out) {
    if (node.is_number()) out.insert(node.get<double>());
    if (node.is_structured()) {
        for (const json& child : node) collectNumbers(child, out);
    }
}

class HandbookStats : public testing::TestWithParam<const char*> {
protected:
    const json records = readConfig("common.json");
    // The parameter can be read in a member initialiser because the framework sets it before it
    // constructs the fixture.
    const json handbook = readConfig(GetParam())["HandbookConfig"];
};

TEST_P(HandbookStats, EnemyBarsAreTheRecordsRunningSpeedAndHitPoints) {
    for (const json& row : handbook["gw"]) {
        const std::string id = std::to_string(row["id"].get<int>());
        const std::string lv = std::to_string(row["lv"].get<int>());
        SCOPED_TRACE(row["name"].get<std::string>());
        // Both keys are checked before the lookup below, because operator[] on a const json must
        // not be given a key that is not there.
        ASSERT_TRUE(records["Enemy"].contains(id) && records["Enemy"][id].contains(lv))
            << "enemy " << id << " lv " << lv;
        const json& enemy = records["Enemy"][id][lv];
        EXPECT_EQ(row["speed"], enemy["run"]);
        EXPECT_EQ(row["hp"], enemy["hp"]);
    }
}

TEST_P(HandbookStats, EveryFigureOfATowerDescriptionIsInItsFirstLevelRecord) {
    // Matches "12" or "2.5" as one figure each. A sign is not part of the match, so "-3" is looked
    // up as 3.
    const std::regex figure(R"(\d+(\.\d+)?)");
    for (const json& row : handbook["pt"]) {
        const std::string id = std::to_string(row["id"].get<int>());
        const std::string text = row["des"].get<std::string>();
        SCOPED_TRACE(text);
        ASSERT_TRUE(records["Tower"].contains(id) && records["Tower"][id].contains("1")) << "tower " << id;
        std::set<double> values;
        collectNumbers(records["Tower"][id]["1"], values);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), figure); it != std::sregex_iterator(); ++it) {
            // The comparison is exact and knows no units: "50%" in a text needs a 50 in the
            // record, and a 0.5 there would not do.
            EXPECT_TRUE(values.count(std::stod(it->str())) == 1) << it->str() << " is no value of tower " << id;
        }
    }
}

// Each language file runs through both tests against the same common.json, so the two texts cannot
// drift apart in their figures.
INSTANTIATE_TEST_SUITE_P(BothLanguages, HandbookStats, testing::Values("text_zh.json", "text_en.json"));

}  // namespace
