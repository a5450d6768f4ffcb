// A level's tile map: its layers and objects, what they name in the instance table, and whether every spawn point
// reaches the hero over the road.
#include "app/data_check/map_check.h"

#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "app/game/center/config_center.h"
#include "morvix/table.h"
#include "morvix/table_functions.h"

namespace fz::data_check {

namespace {

using morvix::Value;

constexpr std::array<const char*, 9> kLayers = {"road",  "tab",   "garnish", "createPoint", "envDev",
                                                "award", "tower", "trap",    "player"};
// Devices that can open their cells during the battle, so their cells count as road for reaching the hero.
const std::set<std::string_view> kOpeningDevices = {"drawbridge", "flexbridge", "rotatebridge1", "conveyor",
                                                    "throwdevice"};

struct Grid {
    int width = 0;
    int height = 0;
    double tileWidth = 0;
    double tileHeight = 0;

    bool contains(int x, int y) const { return x >= 1 && x <= width && y >= 1 && y <= height; }
    int number(int x, int y) const { return x + (y - 1) * width; }
    // The cell under an object's centre, counted from 1 at the bottom-left.
    std::pair<int, int> centre(const Value& o) const {
        const double cx = o["x"].asNumber() + o["width"].asNumber() / 2;
        const double cy = o["y"].asNumber() + o["height"].asNumber() / 2;
        return {static_cast<int>(std::floor(cx / tileWidth)) + 1,
                height - static_cast<int>(std::floor(cy / tileHeight))};
    }
    template <typename F>
    void forCells(const Value& o, F&& visit) const {
        const int x0 = static_cast<int>(std::floor(o["x"].asNumber() / tileWidth)) + 1;
        const int x1 = static_cast<int>(std::floor((o["x"].asNumber() + o["width"].asNumber()) / tileWidth));
        const int top = static_cast<int>(std::floor(o["y"].asNumber() / tileHeight));
        const int bottom = static_cast<int>(std::floor((o["y"].asNumber() + o["height"].asNumber()) / tileHeight));
        for (int r = top; r < bottom; ++r)
            for (int x = x0; x <= x1; ++x) visit(x, height - r);
    }
};

class MapCheck {
public:
    MapCheck(const DataFile& map, const DataFile& instance, const SharedData& shared, ProblemLog& log)
        : _map(map), _instance(instance), _shared(shared), _log(log) {}

    void run() {
        _grid = {static_cast<int>(_map.root["width"].asInt()), static_cast<int>(_map.root["height"].asInt()),
                 _map.root["tilewidth"].asNumber(), _map.root["tileheight"].asNumber()};
        if (_grid.width < 1 || _grid.height < 1 || _grid.tileWidth <= 0 || _grid.tileHeight <= 0) {
            _log.report(_map.name, "width", "the map needs width, height, tilewidth and tileheight");
            return;
        }
        _layers = Value::newTable();
        if (const morvix::Table* layers = _map.root["layers"].table())
            for (const Value& layer : layers->arrayPart()) _layers.set(layer["name"], layer["objects"]);
        for (const char* name : kLayers)
            if (!_layers[name].isTable()) _log.report(_map.name, std::string("layers.") + name, "the layer is missing");
        checkRectangles();
        checkNames();
        checkSpawnPoints();
        checkReach();
    }

private:
    template <typename F>
    void forObjects(const char* layer, F&& visit) const {
        if (const morvix::Table* objects = _layers[layer].table())
            for (std::size_t i = 1; i <= objects->length(); ++i)
                visit(std::string("layers.") + layer + "[" + std::to_string(i) + "]", objects->arrayPart()[i - 1]);
    }

    void checkRectangles() const {
        for (const char* layer : {"road", "tab", "envDev", "award"})
            forObjects(layer, [&](const std::string& path, const Value& o) {
                const double w = o["width"].asNumber(), h = o["height"].asNumber();
                if (w <= 0 || h <= 0 || std::fmod(w, _grid.tileWidth) != 0 || std::fmod(h, _grid.tileHeight) != 0)
                    _log.report(_map.name, path, "must be a rectangle of whole cells");
            });
    }

    void requireEntry(const std::string& path, const char* field, const Value& key) const {
        if (!_instance.root[field][key].isTable())
            _log.report(_map.name, path + ".properties.id",
                        "id " + key.toString() + " is not in " + field + " of " + _instance.name);
    }

    void checkNames() const {
        std::set<double> deviceObjects;
        forObjects("envDev", [&](const std::string&, const Value& o) { deviceObjects.insert(o["id"].asNumber()); });
        forObjects("envDev", [&](const std::string& path, const Value& o) {
            requireEntry(path, "envDevice", o["properties"]["id"]);
            for (const char* target : {"tiledTarget", "tiledTarget1", "tiledTarget2", "tiledTarget3", "tiledTarget4"}) {
                const Value& id = o["properties"][target];
                if (!id.isNil() && !deviceObjects.count(id.asNumber()))
                    _log.report(_map.name, path + ".properties." + target, "object " + id.toString() + " is no device");
            }
        });
        forObjects("tower", [&](const std::string& path, const Value& o) {
            requireEntry(path, "tower", o["properties"]["id"]);
        });
        forObjects("trap",
                   [&](const std::string& path, const Value& o) { requireEntry(path, "trap", o["properties"]["id"]); });
        std::set<double> boxes;
        forObjects("award", [&](const std::string& path, const Value& o) {
            if (!o["properties"]["toBox"].isNil()) return;
            boxes.insert(o["properties"]["id"].asNumber());
            requireEntry(path, "box", o["properties"]["id"]);
        });
        forObjects("award", [&](const std::string& path, const Value& o) {
            const Value& props = o["properties"];
            if (props["toBox"].isNil()) return;
            if (!boxes.count(props["toBox"].asNumber()))
                _log.report(_map.name, path + ".properties.toBox",
                            "box " + props["toBox"].toString() + " does not exist");
            const std::int64_t type = props["type"].isNil() ? 1 : props["type"].asInt();
            if (type == 1)
                requireEntry(path, "tower", props["id"]);
            else if (type == 2)
                requireEntry(path, "envDevice", props["id"]);
            else if (type == 3)
                requireEntry(path, "trap", props["id"]);
            else if (type != 4 && type != 5)
                _log.report(_map.name, path + ".properties.type", "must be 1 to 5");
        });
        const morvix::Table* heroes = _layers["player"].table();
        if (heroes && heroes->length() == 0) _log.report(_map.name, "layers.player", "needs the hero's start");
    }

    void checkSpawnPoints() {
        forObjects("createPoint", [&](const std::string& path, const Value& o) {
            const Value& id = o["properties"]["pointId"];
            if (!id.isNumber())
                _log.report(_map.name, path + ".properties.pointId", "missing");
            else
                _points[id.asNumber()] = _grid.centre(o);
        });
        const morvix::Table* stages = _instance.root["stage"].table();
        for (std::size_t s = 1; stages && s <= stages->length(); ++s)
            if (const morvix::Table* points = stages->arrayPart()[s - 1]["createPoint"].table())
                for (std::size_t i = 1; i <= points->length(); ++i)
                    if (!_points.count(points->arrayPart()[i - 1].asNumber()))
                        _log.report(_instance.name,
                                    "stage[" + std::to_string(s) + "].createPoint[" + std::to_string(i) + "]",
                                    "spawn point " + points->arrayPart()[i - 1].toString() + " is not on " + _map.name);
    }

    void openCells(std::vector<char>& open) const {
        forObjects("road", [&](const std::string&, const Value& o) {
            const bool passable = o["properties"]["isSafe"].asInt() == 1;
            _grid.forCells(o, [&](int x, int y) {
                if (_grid.contains(x, y)) open[_grid.number(x, y) - 1] = passable;
            });
        });
        forObjects("envDev", [&](const std::string&, const Value& o) {
            const Value& entry = _instance.root["envDevice"][o["properties"]["id"]];
            const Value& device = _shared.common.root["EnvDevice"][entry["deviceId"]][entry["deviceLevel"]];
            if (!kOpeningDevices.count(device["name"].asString())) return;
            _grid.forCells(o, [&](int x, int y) {
                if (_grid.contains(x, y)) open[_grid.number(x, y) - 1] = 1;
            });
            if (device["name"].asString() == "rotatebridge1") {
                // Turned, the bridge lies across its middle cell.
                const auto [x, y] = _grid.centre(o);
                const bool alongX = o["properties"]["dir"].asInt() == 1;
                for (const int d : {-1, 1}) {
                    const int nx = alongX ? x + d : x, ny = alongX ? y : y + d;
                    if (_grid.contains(nx, ny)) open[_grid.number(nx, ny) - 1] = 1;
                }
            }
        });
    }

    void checkReach() const {
        const morvix::Table* heroes = _layers["player"].table();
        if (!heroes || heroes->length() == 0) return;
        std::vector<char> open(static_cast<std::size_t>(_grid.width) * _grid.height, 0);
        openCells(open);
        const auto [hx, hy] = _grid.centre(heroes->arrayPart()[0]);
        if (!_grid.contains(hx, hy) || !open[_grid.number(hx, hy) - 1]) {
            _log.report(_map.name, "layers.player[1]", "the hero does not start on passable road");
            return;
        }
        std::vector<char> seen(open.size(), 0);
        std::deque<std::pair<int, int>> queue{{hx, hy}};
        seen[_grid.number(hx, hy) - 1] = 1;
        while (!queue.empty()) {
            const auto [x, y] = queue.front();
            queue.pop_front();
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (!_grid.contains(nx, ny) || !open[_grid.number(nx, ny) - 1] || seen[_grid.number(nx, ny) - 1])
                    continue;
                seen[_grid.number(nx, ny) - 1] = 1;
                queue.emplace_back(nx, ny);
            }
        }
        for (const auto& [id, cell] : _points)
            if (!_grid.contains(cell.first, cell.second) || !seen[_grid.number(cell.first, cell.second) - 1])
                _log.report(_map.name, "layers.createPoint",
                            "spawn point " + Value(id).toString() + " cannot reach the hero over passable road");
    }

    const DataFile& _map;
    const DataFile& _instance;
    const SharedData& _shared;
    ProblemLog& _log;
    Grid _grid;
    Value _layers;
    std::map<double, std::pair<int, int>> _points;  // spawn point id -> centre cell
};

}  // namespace

void checkTileMap(const DataFile& map, const DataFile& instance, const SharedData& shared, ProblemLog& log) {
    ConfigCenter::indexTiledProperties(map.root);
    MapCheck(map, instance, shared, log).run();
}

}  // namespace fz::data_check
