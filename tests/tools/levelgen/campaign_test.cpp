// The campaign as a whole: every object is met somewhere and introduced where it is first met, the tips of levels 8
// and 21 match their types, and the chapters grow harder.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/global_var.h"
#include "app/ui/tollgate_ui/tollgate_rules.h"

namespace {

using nlohmann::json;

json readConfig(const std::string& name) {
    std::ifstream in(std::string(FZ_SOURCE_DIR) + "/res/config/" + name);
    return json::parse(in);
}

class Campaign : public testing::Test {
protected:
    void SetUp() override {
        for (int id = 1; id <= g_mainCfgMaxn; ++id) order.push_back(id);
        for (int n = 0; n < tollgate::kPlayableHolidayLevels; ++n) order.push_back(kFirstHolidayLevel + n);
        for (const int id : order) instances[id] = readConfig("instance_" + std::to_string(id) + ".json");
    }

    // Names of the towers, traps, items and devices a level puts in the player's hands or on its map.
    std::set<std::string> metOn(int id) const {
        std::set<std::string> names;
        const json& row = main["main"][std::to_string(id)];
        for (const auto& t : row.value("tower", json::array())) names.insert(common["Tower"][t.dump()]["1"]["name"]);
        for (const auto& t : row.value("trap", json::array())) names.insert(common["Trap"][t.dump()]["1"]["name"]);
        const json& inst = instances.at(id);
        for (const auto& [key, e] : inst["envDevice"].items())
            names.insert(common["EnvDevice"][e["deviceId"].dump()]["1"]["name"]);
        if (inst["box"].is_object())
            for (const auto& [key, e] : inst["box"].items())
                names.insert(common["EnvDevice"][e["deviceId"].dump()]["1"]["name"]);
        return names;
    }

    json main = readConfig("main.json");
    json common = readConfig("common.json");
    std::vector<int> order;
    std::map<int, json> instances;
};

TEST_F(Campaign, EveryObjectIsMetAndIntroducedWhereItFirstAppears) {
    std::map<std::string, int> introduceOf;
    for (const auto& [id, row] : common["Introduce"].items()) introduceOf[row["name"]] = std::stoi(id);
    std::set<std::string> met;
    std::set<int> introduced;
    for (const int id : order) {
        const json& row = main["main"][std::to_string(id)];
        for (const auto& i : row.value("introduce", json::array())) introduced.insert(i.get<int>());
        for (const std::string& name : metOn(id)) {
            if (!met.insert(name).second) continue;
            const auto intro = introduceOf.find(name);
            if (intro != introduceOf.end()) {
                EXPECT_TRUE(introduced.count(intro->second)) << name << " first met on level " << id;
            }
        }
    }
    for (const char* table : {"Tower", "Trap", "EnvDevice"})
        for (const auto& [id, levels] : common[table].items()) {
            const std::string name = levels["1"]["name"];
            if (name != "powderkeg") {
                EXPECT_TRUE(met.count(name)) << name << " appears on no level";
            }
        }
    EXPECT_TRUE(introduced.count(introduceOf.at("powderkeg")));
}

TEST_F(Campaign, EveryBarHasPlacesToBuildOn) {
    constexpr int kTeleporter = 11;  // used on the hero, like the potions above 100
    for (const int id : order) {
        const json map = readConfig("tollgate_tiled_" + std::to_string(id) + ".json");
        std::set<int> marks;
        for (const auto& layer : map["layers"])
            if (layer["name"] == "tab")
                for (const auto& o : layer["objects"]) marks.insert(o["properties"][0]["value"].get<int>());
        const json& row = main["main"][std::to_string(id)];
        for (const auto& t : row.value("tower", json::array())) EXPECT_TRUE(marks.count(t < 100 ? 2 : 4)) << id;
        for (const auto& t : row.value("trap", json::array())) {
            if (t < 100 && t != kTeleporter) {
                EXPECT_TRUE(marks.count(3)) << id;
            }
        }
    }
}

TEST_F(Campaign, TipLevelsHaveTheirTypes) {
    EXPECT_EQ(main["main"]["8"]["type"], 4);
    EXPECT_EQ(main["main"]["21"]["type"], 3);
    for (int chapter = 0; chapter < 10; ++chapter)
        EXPECT_EQ(main["main"][std::to_string(chapter * 8 + 8)]["type"].get<int>() == 4, chapter != 9) << chapter;
}

// The enemies' hit points are one lever among the coins, the hero's hit points and the items a level gives, so a
// chapter may send a little less than the one before it; two chapters on, it sends clearly more.
TEST_F(Campaign, ChaptersGrowHarder) {
    std::vector<double> sent;
    for (int chapter = 0; chapter < 10; ++chapter) {
        double hitPoints = 0;
        for (int id = chapter * 8 + 1; id <= chapter * 8 + 8; ++id) {
            const json& inst = instances.at(id);
            for (const auto& wave : inst["createEnemy"])
                for (const auto& key : wave["enemySeq"]) {
                    const json& e = inst["enemy"][key.dump()];
                    hitPoints += common["Enemy"][e["enemyId"].dump()][e["enemyLevel"].dump()]["hp"].get<double>();
                }
        }
        if (chapter >= 2) {
            EXPECT_GT(hitPoints, sent[chapter - 2] * 1.1) << "chapter " << chapter + 1;
        }
        sent.push_back(hitPoints);
    }
}

}  // namespace
