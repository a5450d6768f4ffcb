// The tutorial scripts point at fixed cells of levels 1, 2, 5 and 22; the levels must have there what each
// caption talks about, and the maps must fit the screen, since the script uses cell centres as screen points.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using nlohmann::json;

// A missing file leaves the stream unreadable, and json::parse then throws, so the test fails
// instead of running on empty data.
json readConfig(const std::string& name) {
    std::ifstream in(std::string(FZ_SOURCE_DIR) + "/res/config/" + name);
    return json::parse(in);
}

// What a level's map puts on each cell: road values, place marks, and the objects of the other layers by cell.
struct LevelCells {
    // Turns each object's pixel rectangle into the numbers of the cells it covers. Cells count
    // from 1 at the bottom left, rightwards and then upwards, while the map's y runs down. In a
    // map 10 cells wide and 5 high with 80-pixel tiles, an object at x 160, y 80, sized 160 by 80,
    // covers columns 3 and 4 of row 1, which are cells 3 + (5 - 1 - 1) * 10 = 33 and 34.
    explicit LevelCells(int level)
        : map(readConfig("tollgate_tiled_" + std::to_string(level) + ".json")),
          instance(readConfig("instance_" + std::to_string(level) + ".json")),
          common(readConfig("common.json")),
          row(readConfig("main.json")["main"][std::to_string(level)]) {
        width = map["width"];
        height = map["height"];
        tile = map["tilewidth"];
        for (const auto& layer : map["layers"])
            for (const auto& object : layer["objects"]) {
                std::map<std::string, json> props;
                for (const auto& p : object.value("properties", json::array())) props[p["name"]] = p["value"];
                // x0 is the first covered column counted from 1 and x1 the last, so the loop
                // includes both. With 80-pixel tiles, an object at 160 that is 40 wide gives x0 =
                // 3 and x1 = 2 and marks no cell.
                const int x0 = object["x"].get<int>() / tile + 1,
                          x1 = (object["x"].get<int>() + object["width"].get<int>()) / tile;
                const int top = object["y"].get<int>() / tile,
                          bottom = (object["y"].get<int>() + object["height"].get<int>()) / tile;
                for (int r = top; r < bottom; ++r)
                    for (int x = x0; x <= x1; ++x) {
                        const int no = x + (height - r - 1) * width;
                        if (layer["name"] == "road")
                            road[no] = props["isSafe"];
                        else if (layer["name"] == "tab")
                            tab[no] = props["tab"];
                        else
                            objects[layer["name"].get<std::string>()][no] = props;
                    }
            }
    }

    // The object-table name of the device, box or pickup standing on a cell of the given layer.
    std::string deviceOn(const std::string& layer, int no) const {
        // The cell's id leads to a row of the level's box or envDevice table, whose deviceId picks
        // the level 1 entry that holds the name. An empty cell gives an empty string, but a layer
        // with no stored cells makes at() throw.
        const auto& cells = objects.at(layer);
        const auto it = cells.find(no);
        if (it == cells.end()) return "";
        const std::string key = std::to_string(it->second.at("id").get<int>());
        const json& entry = layer == "award" ? instance["box"][key] : instance["envDevice"][key];
        return common["EnvDevice"][std::to_string(entry["deviceId"].get<int>())]["1"]["name"];
    }

    json map, instance, common, row;
    int width = 0, height = 0, tile = 0;
    // A cell has an entry when an object of that layer covers it; where objects overlap, the last
    // one read wins.
    std::map<int, int> road, tab;
    std::map<std::string, std::map<int, std::map<std::string, json>>> objects;
};

void expectOnScreen(const LevelCells& level) {
    EXPECT_LE(level.width * level.tile, 1920);
    EXPECT_LE(level.height * level.tile, 1080);
}

TEST(TutorialCells, LevelOneBuildsTwoTowersAndEscapesOnTwoSprings) {
    const LevelCells level(1);
    expectOnScreen(level);
    EXPECT_EQ(level.tab.at(166), 2);
    EXPECT_EQ(level.tab.at(167), 2);
    EXPECT_EQ(level.deviceOn("envDev", 96), "throwdevice");
    EXPECT_EQ(level.deviceOn("envDev", 142), "throwdevice");
    EXPECT_EQ(level.road.at(75), 1);
    EXPECT_EQ(level.road.at(204), 1);
    EXPECT_GE(level.instance["stage"].size(), 3u);
    EXPECT_GE(level.row["tower"].size(), 2u);
}

TEST(TutorialCells, LevelTwoFillsTheFirstItemSlotFromABox) {
    const LevelCells level(2);
    expectOnScreen(level);
    EXPECT_EQ(level.tab.at(146), 3);
    EXPECT_EQ(level.tab.at(147), 3);
    ASSERT_EQ(level.deviceOn("award", 149), "box");
    const int firstItem = level.row["trap"][0];
    const json& contents = level.instance["box"]["1"]["data"];
    EXPECT_TRUE(std::any_of(contents.begin(), contents.end(),
                            [&](const json& award) { return award["id"] == firstItem && award["num"] >= 2; }));
    for (const int no : {83, 149, 210}) EXPECT_EQ(level.road.at(no), 1) << no;
}

TEST(TutorialCells, LevelFiveHasABoxInTheWater) {
    const LevelCells level(5);
    expectOnScreen(level);
    EXPECT_EQ(level.deviceOn("award", 193), "waterbox");
    // No road object covers the cell, which is how the map shows that it lies off the road.
    EXPECT_EQ(level.road.count(193), 0u);
}

TEST(TutorialCells, LevelTwentyTwoWorksADrawbridgeFromASwitch) {
    const LevelCells level(22);
    expectOnScreen(level);
    EXPECT_EQ(level.road.at(208), 1);
    ASSERT_EQ(level.deviceOn("envDev", 208), "switch");
    ASSERT_EQ(level.deviceOn("envDev", 210), "drawbridge");
    // The bridge is found by its width of three tiles. The number kept is the map object's own id,
    // which the switch's tiledTarget refers to, and not the id property that deviceOn looks up.
    int bridgeObject = 0;
    for (const auto& layer : level.map["layers"])
        if (layer["name"] == "envDev")
            for (const auto& o : layer["objects"])
                if (o["width"].get<int>() == 3 * level.tile) bridgeObject = o["id"];
    EXPECT_EQ(level.objects.at("envDev").at(208).at("tiledTarget"), bridgeObject);
}

}  // namespace
