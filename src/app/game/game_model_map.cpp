// The per-cell tables of the battle model, built from the level's tile-map layers.
#include <cstdio>

#include "app/game/center/config_center.h"
#include "app/game/game_model.h"
#include "morvix/log.h"

namespace {

using morvix::Value;

// Callers walk the returned table from 1 up to and including length(), not from 0.
const Value& layerObjects(std::string_view layer) {
    return g_configCenter->_tiledDataHash[layer]["objects"];
}

// The device that rotates its three cells, which therefore reserves the cells it covers when turned.
constexpr std::string_view kRotateBridge = "rotatebridge1";

}  // namespace

// The cells that remain keep their order, which markRotateBridge needs because it picks one by its
// place in the list. The log line comes once per object, however many cells are dropped.
std::vector<int> GameModel::cellsOf(const Value& object, std::string_view layer) const {
    std::vector<int> cells = g_supFunction->getNosByTiledObj(TiledRect::of(object));
    const auto off = std::remove_if(cells.begin(), cells.end(), [this](int no) { return !isCell(no); });
    if (off != cells.end()) {
        morvix::logf("%s: object %lld of layer \"%s\" reaches outside the map; its outer cells are left out",
                     _tileMapName.c_str(), static_cast<long long>(object["id"].asInt()), std::string(layer).c_str());
        cells.erase(off, cells.end());
    }
    return cells;
}

// A position that hits no cell becomes 0, a number setCell ignores, so such a spawn object leaves
// the tables as they were.
int GameModel::centreCellOf(const Value& object) const {
    return g_supFunction->getMapNoByPoint(g_supFunction->getTieldObjPos(TiledRect::of(object))).value_or(0);
}

// A table has one slot per cell number plus an unused slot 0, so the number is the index: with 12
// cells the size is 13 and 1 to 12 are accepted. Other numbers are dropped without a message.
void GameModel::setCell(std::vector<int>& table, int no, int value) {
    if (no >= 1 && static_cast<std::size_t>(no) < table.size()) {
        table[static_cast<std::size_t>(no)] = value;
    }
}

// The order of the layers is a rule: where objects overlap, the later layer's brick code wins. A
// cell under a road object becomes NarrowBrick, a tab 3 object over it makes it NormalBrick, and a
// device on top makes it DeviceCell, while its isSafe and tab values stay. Cells without a road or
// tab object keep -1 in those tables.
void GameModel::initMapData() {
    const auto size = static_cast<std::size_t>(cellCount()) + 1;
    _pathData.assign(size, -1);
    _tabData.assign(size, -1);
    _brickData.assign(size, NoBrick);
    _garnishData.clear();

    const Value& roads = layerObjects("road");
    for (std::size_t i = 1; i <= roads.length(); ++i) {
        const int isSafe = static_cast<int>(roads[i]["properties"]["isSafe"].asInt());
        for (const int no : cellsOf(roads[i], "road")) {
            setCell(_pathData, no, isSafe);
            setCell(_brickData, no, NarrowBrick);
        }
    }
    const Value& tabs = layerObjects("tab");
    for (std::size_t i = 1; i <= tabs.length(); ++i) {
        const int tab = static_cast<int>(tabs[i]["properties"]["tab"].asInt());
        for (const int no : cellsOf(tabs[i], "tab")) {
            setCell(_tabData, no, tab);
            // Tabs 1, 2 and 4 leave the code the road layer gave. A number outside 1 to 4 forces
            // NarrowBrick, even where no road object lies.
            if (tab == 3) {
                setCell(_brickData, no, NormalBrick);
            } else if (tab != 1 && tab != 2 && tab != 4) {
                setCell(_brickData, no, NarrowBrick);
            }
        }
    }
    const Value& spawns = layerObjects("createPoint");
    // A spawn object claims just its centre cell, whatever its size.
    for (std::size_t i = 1; i <= spawns.length(); ++i) {
        setCell(_brickData, centreCellOf(spawns[i]), SpawnBrick);
    }
    const Value& devices = layerObjects("envDev");
    for (std::size_t i = 1; i <= devices.length(); ++i) {
        const std::vector<int> cells = cellsOf(devices[i], "envDev");
        for (const int no : cells) {
            setCell(_brickData, no, DeviceCell);
        }
        markRotateBridge(devices[i], cells);
    }
    const Value& garnish = layerObjects("garnish");
    for (std::size_t i = 1; i <= garnish.length(); ++i) {
        // The position joins the object's own properties under "pos", so one entry of _garnishData
        // carries both.
        const Value& properties = garnish[i]["properties"];
        const eng::Vec2 pos = g_supFunction->getTieldObjPos(TiledRect::of(garnish[i]));
        const Value point = Value::newTable();
        point.set("x", pos.x);
        point.set("y", pos.y);
        properties.set("pos", point);
        _garnishData.push_back(properties);
    }
}

void GameModel::markRotateBridge(const Value& object, const std::vector<int>& cells) {
    const Value& properties = object["properties"];
    const Value& entry = g_configCenter->_instanceData["envDevice"][properties["id"]];
    // The size test guards the read of cells[1] below.
    if (!entry.isTable() || cells.size() < 2) {
        return;
    }
    const Value record = g_configCenter->getEnvDevData(static_cast<int>(entry["deviceId"].asInt()),
                                                       static_cast<int>(entry["deviceLevel"].asInt()));
    if (record["properties"]["name"].asString() != kRotateBridge) {
        return;
    }
    // Turned, the bridge lies across its middle cell; at the map's edge its outer end hangs over the sea rather
    // than reaching round into the next row.
    const eng::CellGrid& grid = g_supFunction->grid();
    const eng::CellCoord middle = grid.coord(cells[1]);
    const bool alongX = properties["dir"].asInt() == 1;
    // With the middle at (5, 3) and dir 1 this marks (4, 3), (5, 3) and (6, 3); any other dir
    // marks (5, 2), (5, 3) and (5, 4).
    for (const int d : {-1, 0, 1}) {
        const eng::CellCoord cell{alongX ? middle.x + d : middle.x, alongX ? middle.y : middle.y + d};
        if (grid.contains(cell)) setCell(_brickData, grid.number(cell), DeviceCell);
    }
}
