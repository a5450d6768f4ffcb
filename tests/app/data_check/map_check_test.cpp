// The tile-map reader of the data check against maps broken the way a careless edit or a hostile file breaks them:
// each names the file and the place, and none crashes, hangs or allocates for cells that are not there.
#include "app/data_check/map_check.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/data_check/hud_bars.h"
#include "morvix/json_reader.h"

namespace {

using nlohmann::json;

// The default size of 10 x 10 pixels is one cell of the sound map, so x and y alone choose the
// cell: on a 4 x 3 map, x 20 and y 0 give column 3 of the top row. Wider objects have their width
// overwritten by the caller.
json object(double x, double y, json properties = json::array()) {
    // A braced list whose entries are all pairs starting with a string becomes a JSON object in
    // nlohmann, not an array.
    return {{"x", x}, {"y", y}, {"width", 10}, {"height", 10}, {"properties", std::move(properties)}};
}

json property(const char* name, json value) {
    return {{"name", name}, {"type", "int"}, {"value", std::move(value)}};
}

// A 4 x 3 map of 10-pixel cells: a road along the middle row from the spawn point at its left end to the hero,
// and a box of the first stage holding one sealed tower.
json soundMap() {
    // The order in which the layers are listed below matters: the tests reach them by index, from
    // 0 for road, 1 for tab, 3 for createPoint, 4 for envDev and 5 for award to 8 for player.
    const auto layer = [](const char* name, json objects) {
        return json{{"name", name}, {"type", "objectgroup"}, {"objects", std::move(objects)}};
    };
    // Pixel y counts down from the top while rows are numbered from the bottom. With y 10 the road
    // fills row 2 of 3, and its four columns are cells 5 to 8, as a cell's number is (row - 1) *
    // width + column.
    json road = object(0, 10, {property("isSafe", 1)});
    road["width"] = 40;
    return {{"width", 4},
            {"height", 3},
            {"tilewidth", 10},
            {"tileheight", 10},
            {"layers",
             {layer("road", {road}), layer("tab", json::array()), layer("garnish", json::array()),
              layer("createPoint", {object(0, 10, {property("pointId", 1)})}), layer("envDev", json::array()),
              layer("award", {object(20, 0, {property("id", 1)}),
                              object(30, 0, {property("id", 1), property("toBox", 1), property("stage", 1)})}),
              layer("tower", json::array()), layer("trap", json::array()), layer("player", {object(30, 10)})}}};
}

// Gives back the whole report as text, empty when nothing is wrong. Level 0 asks for no tutorial
// cells, and without a HUD layout nothing is compared with the bars.
std::string check(const json& map, int level = 0, const fz::data_check::HudBars* hud = nullptr) {
    using fz::data_check::DataFile;
    morvix::JsonError error;
    // The map is written out as text and read again, because the check works on morvix values and
    // not on nlohmann ones. The result is dereferenced at once, so the text must be valid JSON,
    // however wrong its content.
    const DataFile mapFile{"res/config/tollgate_tiled_1.json", *morvix::parseJson(map.dump(), error)};
    // The level file stays the same for all maps: one stage with spawn point 1, and one box, tower
    // and device, each with id 1. A map that names another id or stage disagrees with it.
    const DataFile instance{
        "res/config/instance_1.json",
        *morvix::parseJson(
            R"({"stage": [{"createPoint": [1]}], "box": {"1": {}}, "tower": {"1": {}}, "envDevice": {"1": {}}})",
            error)};
    std::ostringstream out;
    fz::data_check::ProblemLog log(out);
    fz::data_check::SharedData shared;
    shared.hud = hud;
    fz::data_check::checkTileMap(mapFile, instance, shared, log, level);
    return out.str();
}

TEST(MapCheck, TheSoundMapPasses) {
    // The baseline for the cases below: since the untouched map gives no line, whatever they
    // report comes from their one change.
    EXPECT_EQ(check(soundMap()), "");
}

TEST(MapCheck, ATutorialLevelMustCarryTheCellsAndStagesOfItsLesson) {
    // The small map ends at cell 12, so cell 193 is missing, and the level file has one stage
    // where this lesson wants two.
    EXPECT_EQ(check(soundMap(), 5),
              "res/config/tollgate_tiled_1.json: cell 193: the tutorial needs this cell on the map\n"
              "res/config/instance_1.json: stage: the tutorial needs at least 2 stages\n");
    json map = soundMap();
    // A map of 20 x 11 has 220 cells, enough to hold 146 and 147. The trap place at x 50, y 30 is
    // in column 6 of row 8, and 7 * 20 + 6 = 146.
    map["width"] = 20;
    map["height"] = 11;
    map["layers"][1]["objects"] = {object(50, 30, {property("tab", 3)})};  // a trap place on cell 146 only
    const std::string problems = check(map, 2);
    // Searches for two single lines instead of comparing the report, so other complaints about
    // this enlarged map do not matter here.
    EXPECT_EQ(problems.find("cell 146: the tutorial needs a trap place here"), std::string::npos) << problems;
    EXPECT_NE(problems.find("cell 147: the tutorial needs a trap place here"), std::string::npos) << problems;
}

TEST(MapCheck, BrokenShapesAndObjectsAreNamed) {
    struct Case {
        const char* what;
        // Where the sound map is changed. For an index just past the end of an array, as with the
        // first object of the empty envDev layer, nlohmann adds the element.
        json::json_pointer at;
        json value;
        // The complete report in the order it is printed, unlike the sorted comparisons elsewhere.
        std::string expected;
    };
    const std::string file = "res/config/tollgate_tiled_1.json: ";
    // A refused object counts as absent, hence the second line in some cases, such as the hero's
    // missing start. In the right-edge case, x 40 is column 5 of a map with four, in row 1; its
    // number would be 0 * 4 + 5 = 5, the first road cell of row 2, so the column must be judged
    // before the number is used.
    const Case cases[] = {
        {"an object that is a number", json::json_pointer("/layers/4/objects/0"), 7,
         file + "layers.envDev[1]: is no object\n"},
        {"a layer that is a string", json::json_pointer("/layers/2"), "garnish",
         file + "layers[3]: is no layer with a name\n" + file + "layers.garnish: the layer is missing\n"},
        {"objects that are a number", json::json_pointer("/layers/1/objects"), 3,
         file + "layers.tab: is no list of objects\n"},
        {"properties that are a string", json::json_pointer("/layers/8/objects/0/properties"), "hero",
         file + "layers.player[1].properties: is no list of named properties\n" + file +
             "layers.player: needs the hero's start\n"},
        {"a coordinate far off the map", json::json_pointer("/layers/3/objects/0/x"), 1e300,
         file + "layers.createPoint[1]: lies off the map\n" +
             "res/config/instance_1.json: stage[1].createPoint[1]: "
             "spawn point 1 is not on res/config/tollgate_tiled_1.json\n"},
        {"a spawn point on the map's right edge below the road, whose number runs on into the road's row",
         json::json_pointer("/layers/3/objects/0"),
         {{"x", 40}, {"y", 25}, {"width", 0}, {"height", 0}, {"properties", {property("pointId", 1)}}},
         file + "layers.createPoint: spawn point 1 cannot reach the hero over passable road\n"},
        {"a coordinate below the map", json::json_pointer("/layers/8/objects/0/y"), -1e-300,
         file + "layers.player[1]: lies off the map\n" + file + "layers.player: needs the hero's start\n"},
        {"a coordinate in text", json::json_pointer("/layers/8/objects/0/x"), "30",
         file + "layers.player[1].x: must be a number\n" + file + "layers.player: needs the hero's start\n"},
        {"a road rectangle of a billion cells", json::json_pointer("/layers/0/objects/0/width"), 1e10,
         file + "layers.road[1]: lies off the map\n" + file +
             "layers.player[1]: the hero does not start on passable road\n"},
        {"a map of 100000 x 100000 cells", json::json_pointer("/width"), 100000,
         file + "width: width and height must be whole numbers of cells from 1 to 1024\n"},
        {"a map of half a cell", json::json_pointer("/height"), 0.5,
         file + "width: width and height must be whole numbers of cells from 1 to 1024\n"},
        {"tiles of no size", json::json_pointer("/tilewidth"), 1e-320,
         file + "tilewidth: tilewidth and tileheight must be from 1 to 4096 pixels\n"},
        {"tiles taller than any picture", json::json_pointer("/tileheight"), 1e9,
         file + "tilewidth: tilewidth and tileheight must be from 1 to 4096 pixels\n"},
        {"a sealed tower in another stage than its box", json::json_pointer("/layers/5/objects/1/properties/2/value"),
         2, file + "layers.award[2].properties.toBox: box 1 appears in stage 1, not in this object's stage 2\n"},
        {"a sealed tower without its box", json::json_pointer("/layers/5/objects/1/properties/1/value"), 9,
         file + "layers.award[2].properties.toBox: box 9 does not exist\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh map for each case, so that changes do not add up.
        json map = soundMap();
        map[c.at] = c.value;
        EXPECT_EQ(check(map), c.expected);
    }
}

// A bar over the top row of a 20 x 11 map of 10-pixel cells: what lies under it is named, save the switch and the
// bridge of level 22's lesson, which the tutorial puts there; the wave clock is wider than this small screen.
TEST(MapCheck, PicturesUnderTheHudOrOffTheScreenAreNamedSaveTheLessonsOwn) {
    morvix::JsonError error;
    // The screen of 200 x 110 pixels fits the map exactly. The upper bar hangs from the top edge
    // and reaches 12 pixels down, over the whole of row 11 and 2 pixels of row 10; the expected
    // report names no road in row 10.
    const fz::data_check::DataFile layout{"res/ui/game_ui.ExportJson",
                                          *morvix::parseJson(R"({"designSize": [200, 110], "root": {"children": [
            {"name": "upPanel", "anchor": [0, 1], "position": [0, 110], "size": [200, 12]},
            {"name": "downPanel", "size": [200, 4]}]}})",
                                                             error)};
    std::ostringstream out;
    // This log takes problems of the layout itself and must stay empty, or the map would be
    // measured against bars that were read wrongly.
    fz::data_check::ProblemLog layoutLog(out);
    const fz::data_check::HudBars hud(layout, layoutLog);
    EXPECT_EQ(out.str(), "");
    json map = soundMap();
    map["width"] = 20;
    map["height"] = 11;
    json topRoad = object(40, 0, {property("isSafe", 1)});
    topRoad["width"] = 60;  // cells 5,11 to 10,11
    map["layers"][0]["objects"].push_back(topRoad);
    json bridge = object(80, 0, {property("id", 1)});
    bridge["width"] = 30;  // cells 9,11 to 11,11, the lesson's bridge holding cell 210
    map["layers"][4]["objects"] = {bridge};
    const std::string file = "res/config/tollgate_tiled_1.json: ";
    // The added road runs to column 10 but is named only up to 7,11; its cells 9,11 and 10,11 are
    // shared with the bridge. The clock's place 1,10 is the spawn point at x 0, y 10, which the
    // greater height has moved from row 2 to row 10.
    EXPECT_EQ(check(map, 22, &hud), file + "layers.road[2]: cells 5,11 6,11 7,11 lie under the HUD's upPanel\n" + file +
                                        "layers.createPoint[1]: its wave clock on 1,10 lies off the screen\n");
}

}  // namespace
