// Every shipped level's road, laid from its tile map, has a brick picture on every road cell.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/game/center/config_center.h"
#include "app/game/config/brick_config.h"
#include "app/game/map/brick_tiler.h"
#include "morvix/data_module.h"
#include "morvix/table.h"

namespace {

using morvix::Value;

// Both vectors hold one entry per cell, with cell number no at index no - 1. In path, -1 means off
// the road and other values are the road object's isSafe.
struct Tables {
    std::vector<int> path;
    std::vector<int> bricks;
};

// Visits the objects of every layer with that name and does nothing when there is none. Only
// matching layers need an objects table.
template <typename F>
void forObjects(const Value& map, std::string_view layer, F&& visit) {
    for (const Value& l : map["layers"].table()->arrayPart())
        if (l["name"].asString() == layer)
            for (const Value& o : l["objects"].table()->arrayPart()) visit(o);
}

// The road, tab, spawn and device layers applied in the battle's order.
Tables cellTables(const Value& map, const SupportFunction& grid) {
    // Later layers overwrite the brick codes of earlier ones, so the order of the passes decides:
    // a road cell with tab 3 and a device goes from NarrowBrick to NormalBrick and ends as
    // DeviceCell. Only the road pass writes path.
    const std::size_t cells = static_cast<std::size_t>(grid.gridNum().width * grid.gridNum().height);
    Tables t{std::vector<int>(cells, -1), std::vector<int>(cells, 0)};
    forObjects(map, "road", [&](const Value& o) {
        for (const int no : grid.getNosByTiledObj(TiledRect::of(o))) {
            t.path[no - 1] = static_cast<int>(o["properties"]["isSafe"].asInt());
            t.bricks[no - 1] = NarrowBrick;
        }
    });
    forObjects(map, "tab", [&](const Value& o) {
        const std::int64_t tab = o["properties"]["tab"].asInt();
        for (const int no : grid.getNosByTiledObj(TiledRect::of(o))) {
            if (tab == 3)
                t.bricks[no - 1] = NormalBrick;
            else if (tab != 1 && tab != 2 && tab != 4)
                t.bricks[no - 1] = NarrowBrick;
        }
    });
    forObjects(map, "createPoint", [&](const Value& o) {
        t.bricks[grid.getNoByPoint(grid.getTieldObjPos(TiledRect::of(o))) - 1] = SpawnBrick;
    });
    forObjects(map, "envDev", [&](const Value& o) {
        for (const int no : grid.getNosByTiledObj(TiledRect::of(o))) t.bricks[no - 1] = DeviceCell;
    });
    return t;
}

TEST(LevelRoadsTest, EveryRoadCellHasItsBrick) {
    // Names resolve to themselves, so the paths built below are used as they stand.
    morvix::setPathResolver([](std::string_view name) -> std::optional<std::string> { return std::string(name); });
    const BrickConfig config = BrickConfig::read(std::string(FZ_SOURCE_DIR) + "/res/config/brick_config");
    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(FZ_SOURCE_DIR) + "/res/config")) {
        const std::string file = entry.path().filename().string();
        if (file.rfind("tollgate_tiled_", 0) != 0) continue;
        SCOPED_TRACE(file);
        ++levels;
        const Value map = morvix::loadJson(entry.path().string());
        ConfigCenter::indexTiledProperties(map);
        // The prefix is 15 characters long and stoi stops at the first non-digit, so
        // tollgate_tiled_10001.json gives 10001 and takes the XD theme.
        const bool holiday = std::stoi(file.substr(15)) > 10000;
        SupportFunction grid;
        grid.start({static_cast<float>(map["tilewidth"].asNumber()), static_cast<float>(map["tileheight"].asNumber())},
                   {static_cast<int>(map["width"].asInt()), static_cast<int>(map["height"].asInt())}, nullptr);
        for (const unsigned seed : {1u, 2u, 3u}) {
            // Copies of draw share this engine through the pointer, so the grid and the tiler take
            // numbers from one sequence, repeatable for each seed.
            auto engine = std::make_shared<std::mt19937>(seed);
            const SupportFunction::UniformDraw draw = [engine](int lo, int hi) {
                return std::uniform_int_distribution<int>(lo, hi)(*engine);
            };
            grid.setRandom(draw);
            // Built anew for each seed, because lay() changes the brick codes.
            Tables t = cellTables(map, grid);
            testing::internal::CaptureStderr();
            const auto pieces = BrickTiler(*config.theme(holiday ? "XD" : "ST"), grid, {}, draw).lay(t.bricks, t.path);
            // Anything printed while laying fails the level.
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
            std::set<std::pair<float, float>> centres;
            // Looked up below by exact float equality, so a piece must sit precisely on its cell's
            // centre.
            for (const BrickPiece& p : pieces) centres.emplace(p.piece.pos.x, p.piece.pos.y);
            for (int no = 1; no <= static_cast<int>(t.path.size()); ++no) {
                const int code = t.bricks[no - 1];
                // A device takes a cell off the road only where path is 0; with path 1 the cell
                // still needs its brick.
                const bool road = t.path[no - 1] == 1 || (t.path[no - 1] == 0 && code != DeviceCell);
                // cellTables never writes these codes, they come from lay(). Such cells need no
                // piece at their own centre.
                const bool merged = code == MergedNormalBrick || code == MergedNarrowBrick;
                const eng::Vec2 c = grid.getCenterPointByNo(no);
                if (road && !merged) {
                    EXPECT_TRUE(centres.count({c.x, c.y})) << "cell " << no;
                }
            }
        }
    }
    morvix::setPathResolver({});
    // Keeps the test from passing when few or no level files were found.
    EXPECT_GT(levels, 80);
}

}  // namespace
