// A level's tile map: its layers and objects, what they name in the instance table, whether every spawn point
// reaches the hero over the road, the cells the tutorial's lesson of the level uses, and whether the HUD's bars leave
// the map's pictures in view.
#include "app/data_check/map_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/data_check/hud_bars.h"
#include "app/game/center/config_center.h"
#include "app/game/center/novice_guide_cells.h"
#include "app/game/center/produce_monster.h"
#include "engine/base/cell_grid.h"
#include "morvix/table.h"
#include "morvix/table_functions.h"

namespace fz::data_check {

namespace {

using morvix::Value;

// The layers that are checked. Each must be present, even if it has no objects; a layer with any
// other name is ignored.
constexpr std::array<const char*, 9> kLayers = {"road",  "tab",   "garnish", "createPoint", "envDev",
                                                "award", "tower", "trap",    "player"};
// Devices that can open their cells during the battle, so their cells count as road for reaching the hero.
const std::set<std::string_view> kOpeningDevices = {"drawbridge", "flexbridge", "rotatebridge1", "conveyor",
                                                    "throwdevice"};

// The largest tile side a map may have, in pixels: far above any drawn tile.
constexpr double kMaxTileSide = 4096;
// The side of the wave clock's art, before the battle scales it.
constexpr float kWaveClockArtSide = 100.0f;

// An object of a layer that passed the reader's checks: a table with its geometry on the map.
struct MapObject {
    // Where the object stands in the file, such as layers.road[3], ready for a problem line.
    std::string path;
    Value value;
    // In pixels as the map file gives them, with width and height 0 where the file has none. It is
    // not in screen coordinates: centreCell converts the point through pointOfTiled before it asks
    // for a cell.
    eng::Rect rect;
};

// Checks a single map from start to end. run reads the shape into _grid and the objects into
// _objects; the later steps only look at these and at the instance and common tables. Objects that
// readObject rejects are reported once and never reach the later steps, which can therefore rely
// on their geometry.
class MapCheck {
public:
    // Keeps references only, so the files, the shared tables and the log must outlive the object.
    MapCheck(const DataFile& map, const DataFile& instance, const SharedData& shared, ProblemLog& log, int level)
        : _map(map), _instance(instance), _shared(shared), _log(log), _level(level) {}

    // The order matters. Every later step needs the grid from readShape, the name-based checks
    // need the indexed properties, and checkReach uses the spawn points that checkSpawnPoints has
    // stored.
    void run(RoadLayout* roads) {
        if (!readShape()) return;
        readLayers();
        if (roads != nullptr) *roads = roadLayout();
        for (const char* name : kLayers)
            if (!_objects.count(name)) _log.report(_map.name, std::string("layers.") + name, "the layer is missing");
        // In the file an object's properties are a list of named records, while the checks from
        // here on read them by name, as in properties["id"]. readLayers comes before this because
        // it expects the plain list, with nothing in its keyed part.
        ConfigCenter::indexTiledProperties(_map.root);
        checkRectangles();
        checkNames();
        checkSpawnPoints();
        checkReach();
        const std::optional<guide_cells::LevelCells> lesson = lessonOfLevel();
        if (lesson) checkLessonCells(*lesson);
        checkScreenCover(lesson);
    }

private:
    // False when the map's shape is too broken to check further.
    bool readShape() {
        const Value& root = _map.root;
        // A missing or non-numeric side becomes -1 and so fails the range tests below.
        const double width = root["width"].asNumber(-1), height = root["height"].asNumber(-1);
        const double tileWidth = root["tilewidth"].asNumber(-1), tileHeight = root["tileheight"].asNumber(-1);
        // The clamp keeps a huge number from overflowing the cast to a whole number. The cast
        // alone would turn 12.5 into a valid 12, hence the comparison with the floor as well.
        if (!eng::CellGrid::isValidSide(static_cast<long long>(std::clamp(width, -1.0, 1e9))) ||
            !eng::CellGrid::isValidSide(static_cast<long long>(std::clamp(height, -1.0, 1e9))) ||
            width != std::floor(width) || height != std::floor(height)) {
            _log.report(
                _map.name, "width",
                "width and height must be whole numbers of cells from 1 to " + std::to_string(eng::CellGrid::MAX_SIDE));
            return false;
        }
        // The range is written as one negated condition, so a value for which every comparison is
        // false fails too.
        if (!(tileWidth >= 1 && tileWidth <= kMaxTileSide && tileHeight >= 1 && tileHeight <= kMaxTileSide)) {
            _log.report(_map.name, "tilewidth",
                        "tilewidth and tileheight must be from 1 to " + std::to_string(static_cast<int>(kMaxTileSide)) +
                            " pixels");
            return false;
        }
        // The grid is built only from checked sides; run stops when this line is not reached.
        _grid = eng::CellGrid(static_cast<int>(width), static_cast<int>(height),
                              {static_cast<float>(tileWidth), static_cast<float>(tileHeight)});
        return true;
    }

    // Sorts the objects by layer, reporting every layer, object and property that is not what the battle reads.
    void readLayers() {
        // Without a layer list _objects stays empty, and run then reports every expected layer as
        // missing.
        const morvix::Table* layers = _map.root["layers"].table();
        if (!layers) {
            _log.report(_map.name, "layers", "is no list of layers");
            return;
        }
        for (std::size_t l = 1; l <= layers->length(); ++l) {
            const Value& layer = layers->arrayPart()[l - 1];
            const std::string layerPath = "layers[" + std::to_string(l) + "]";
            if (!layer.isTable() || !layer["name"].isString()) {
                _log.report(_map.name, layerPath, "is no layer with a name");
                continue;
            }
            const std::string name(layer["name"].asString());
            if (!std::count(kLayers.begin(), kLayers.end(), name)) continue;
            // The first layer of a name is the one kept; the objects of a second one are not read.
            if (_objects.count(name)) {
                _log.report(_map.name, "layers." + name, "the layer is there twice");
                continue;
            }
            // The entry is made before the objects are looked at, so a layer with a broken object
            // list still counts as present and is not reported again as missing.
            std::vector<MapObject>& kept = _objects[name];
            const morvix::Table* objects = layer["objects"].table();
            if (!objects) {
                _log.report(_map.name, "layers." + name, "is no list of objects");
                continue;
            }
            for (std::size_t i = 1; i <= objects->length(); ++i) {
                // The number is the object's place in the file, counted from 1. Rejected objects
                // count as well, so after a bad second object the next one is still [3].
                std::string path = "layers." + name + "[" + std::to_string(i) + "]";
                if (std::optional<MapObject> object = readObject(std::move(path), objects->arrayPart()[i - 1]))
                    kept.push_back(std::move(*object));
            }
        }
    }

    // Stops at the object's first problem and gives nothing back, so an object is either wholly
    // usable or left out.
    std::optional<MapObject> readObject(std::string path, const Value& o) const {
        if (!o.isTable()) {
            _log.report(_map.name, path, "is no object");
            return std::nullopt;
        }
        const Value& properties = o["properties"];
        if (!properties.isNil()) {
            const morvix::Table* list = properties.table();
            // An object may have no properties at all, but if it has them they must be a pure
            // list. When list is null, sound is false and the loop below never touches it.
            bool sound = list != nullptr && list->keyedPart().empty();
            for (std::size_t i = 1; sound && i <= list->length(); ++i)
                sound = list->arrayPart()[i - 1]["name"].isString();
            if (!sound) {
                _log.report(_map.name, path + ".properties", "is no list of named properties");
                return std::nullopt;
            }
        }
        for (const char* field : {"x", "y"})
            if (!o[field].isNumber()) {
                _log.report(_map.name, path + "." + field, "must be a number");
                return std::nullopt;
            }
        // Points have no size, so an absent side is accepted and later read as 0. A side that is
        // there but is no number becomes -1 and is reported like a negative one.
        for (const char* field : {"width", "height"})
            if (!o[field].isNil() && !(o[field].asNumber(-1) >= 0)) {
                _log.report(_map.name, path + "." + field, "must be a number from 0");
                return std::nullopt;
            }
        const double x = o["x"].asNumber(), y = o["y"].asNumber();
        const double w = o["width"].asNumber(), h = o["height"].asNumber();
        const eng::Size map = _grid.mapSize();
        // An object may touch the edge: on a map 960 pixels wide, one 64 wide at x 896 ends at 960
        // and passes, while at 897 it is off the map.
        if (x < 0 || y < 0 || x + w > map.width || y + h > map.height) {
            _log.report(_map.name, path, "lies off the map");
            return std::nullopt;
        }
        return MapObject{std::move(path),
                         o,
                         {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)}};
    }

    RoadLayout roadLayout() const {
        // The set removes cells that two road objects share and puts the rest in rising order, as
        // RoadLayout promises: objects over 3 4 5 and 5 6 give 3 4 5 6. Closed road is included,
        // since isSafe is not looked at.
        std::set<int> cells;
        forObjects("road", [&](const MapObject& o) { _grid.forCellsUnder(o.rect, [&](int no) { cells.insert(no); }); });
        return {_grid.width(), _grid.height(), {cells.begin(), cells.end()}};
    }

    template <typename F>
    void forObjects(const char* layer, F&& visit) const {
        // Uses find, because indexing would add an empty layer, and an entry in _objects means
        // that the layer is in the file. A missing layer simply has nothing to visit.
        if (const auto found = _objects.find(layer); found != _objects.end())
            for (const MapObject& o : found->second) visit(o);
    }

    // The cell under an object's centre; 0 for a centre on the map's right or top edge, which is on no cell.
    int centreCell(const MapObject& o) const {
        // Half the size is added in the file's coordinates, before the conversion; for a point
        // object the centre is the point itself. Cell numbers start at 1, which leaves 0 free to
        // mean no cell.
        const eng::CellCoord c =
            _grid.cellAt(_grid.pointOfTiled(o.rect.origin + eng::Vec2(o.rect.size.width / 2, o.rect.size.height / 2)));
        return _grid.contains(c) ? _grid.number(c) : 0;
    }

    // These layers stand for areas of cells, so a size of 0, which readObject lets through, is a
    // problem here.
    void checkRectangles() const {
        for (const char* layer : {"road", "tab", "envDev", "award"})
            forObjects(layer, [&](const MapObject& o) {
                const eng::Size cell = _grid.cellSize();
                const float w = o.rect.size.width, h = o.rect.size.height;
                // With cells of 64 by 64, an object of 128 by 64 passes and one of 100 by 64 is
                // reported.
                if (w <= 0 || h <= 0 || std::fmod(w, cell.width) != 0 || std::fmod(h, cell.height) != 0)
                    _log.report(_map.name, o.path, "must be a rectangle of whole cells");
            });
    }

    // field names a table of the instance file and key an entry in it. An object without an id is
    // reported the same way as one with an unknown id.
    void requireEntry(const std::string& path, const char* field, const Value& key) const {
        if (!_instance.root[field][key].isTable())
            _log.report(_map.name, path + ".properties.id",
                        "id " + key.toString() + " is not in " + field + " of " + _instance.name);
    }

    // The stage an award object appears in; absent means from the start, the first stage.
    static double stageOf(const Value& props) { return props["stage"].asNumber(1); }

    // Takes two passes, because a sealed object may stand in the layer before the box it belongs
    // to. The first collects the boxes, the second checks the objects that name one through toBox.
    void checkAwards() const {
        std::map<double, double> boxStages;  // box id -> its stage
        forObjects("award", [&](const MapObject& o) {
            const Value& props = o.value["properties"];
            if (!props["toBox"].isNil()) return;
            // Where two boxes share an id, the later one's stage is the one compared below.
            boxStages[props["id"].asNumber()] = stageOf(props);
            requireEntry(o.path, "box", props["id"]);
        });
        forObjects("award", [&](const MapObject& o) {
            const Value& props = o.value["properties"];
            if (props["toBox"].isNil()) return;
            // The battle hands sealed objects only to a box made in the same stage and drops the rest.
            const auto box = boxStages.find(props["toBox"].asNumber());
            if (box == boxStages.end())
                _log.report(_map.name, o.path + ".properties.toBox",
                            "box " + props["toBox"].toString() + " does not exist");
            else if (box->second != stageOf(props))
                _log.report(_map.name, o.path + ".properties.toBox",
                            "box " + props["toBox"].toString() + " appears in stage " + Value(box->second).toString() +
                                ", not in this object's stage " + Value(stageOf(props)).toString());
            // An absent type means 1, a tower. Types 1 to 3 each name an entry of their own table;
            // types 4 and 5 are valid but no entry is asked for.
            const std::int64_t type = props["type"].isNil() ? 1 : props["type"].asInt();
            if (type == 1)
                requireEntry(o.path, "tower", props["id"]);
            else if (type == 2)
                requireEntry(o.path, "envDevice", props["id"]);
            else if (type == 3)
                requireEntry(o.path, "trap", props["id"]);
            else if (type != 4 && type != 5)
                _log.report(_map.name, o.path + ".properties.type", "must be 1 to 5");
        });
    }

    void checkNames() const {
        // Holds the objects' own ids, which targets refer to. That is a different number from
        // properties.id, which names the entry in the instance table. They are gathered first
        // because a device may target one that comes later in the layer.
        std::set<double> deviceObjects;
        forObjects("envDev", [&](const MapObject& o) { deviceObjects.insert(o.value["id"].asNumber()); });
        forObjects("envDev", [&](const MapObject& o) {
            requireEntry(o.path, "envDevice", o.value["properties"]["id"]);
            for (const char* target : {"tiledTarget", "tiledTarget1", "tiledTarget2", "tiledTarget3", "tiledTarget4"}) {
                // Targets are optional; one that is set must be an object of the envDev layer.
                const Value& id = o.value["properties"][target];
                if (!id.isNil() && !deviceObjects.count(id.asNumber()))
                    _log.report(_map.name, o.path + ".properties." + target,
                                "object " + id.toString() + " is no device");
            }
        });
        // For these two the layer and the instance table have the same name, so one string serves
        // for both.
        for (const char* layer : {"tower", "trap"})
            forObjects(layer, [&](const MapObject& o) { requireEntry(o.path, layer, o.value["properties"]["id"]); });
        checkAwards();
        // Only a layer that is present but empty is reported here; run has already reported one
        // that is absent.
        if (const auto heroes = _objects.find("player"); heroes != _objects.end() && heroes->second.empty())
            _log.report(_map.name, "layers.player", "needs the hero's start");
    }

    // Works in both directions of need: it stores each point's cell in _points for checkReach,
    // then makes sure that every point a stage lists is among them. A point on the map that no
    // stage lists is accepted.
    void checkSpawnPoints() {
        forObjects("createPoint", [&](const MapObject& o) {
            const Value& id = o.value["properties"]["pointId"];
            // Without an id no stage could name the point, so it is not stored and takes no part
            // in checkReach.
            if (!id.isNumber())
                _log.report(_map.name, o.path + ".properties.pointId", "missing");
            else
                _points[id.asNumber()] = centreCell(o);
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

    // Marks the passable cells in open, which must hold one 0 for each cell. Cell numbers start at
    // 1 and the vector at 0, hence the minus one.
    void openCells(std::vector<char>& open) const {
        forObjects("road", [&](const MapObject& o) {
            const bool passable = o.value["properties"]["isSafe"].asInt() == 1;
            // Where road objects overlap, the later one decides whether the cell is open.
            _grid.forCellsUnder(o.rect, [&](int no) { open[static_cast<std::size_t>(no - 1)] = passable; });
        });
        // Devices come after the road so that they can open cells the road layer has closed; in
        // the other order the road would overwrite them.
        forObjects("envDev", [&](const MapObject& o) {
            // The device's kind is found in two steps: the object's id leads to the instance
            // entry, and that entry's deviceId and deviceLevel lead to the common row with the
            // name.
            const Value& entry = _instance.root["envDevice"][o.value["properties"]["id"]];
            const Value& device = _shared.common.root["EnvDevice"][entry["deviceId"]][entry["deviceLevel"]];
            if (!kOpeningDevices.count(device["name"].asString())) return;
            _grid.forCellsUnder(o.rect, [&](int no) { open[static_cast<std::size_t>(no - 1)] = 1; });
            if (device["name"].asString() == "rotatebridge1") {
                // Turned, the bridge lies across its middle cell.
                const eng::CellCoord middle = _grid.coord(centreCell(o));
                // With its middle at 5,3 and dir 1, cells 4,3 and 6,3 are opened; with any other
                // dir, 5,2 and 5,4. A side cell beyond the map's edge is left out.
                const bool alongX = o.value["properties"]["dir"].asInt() == 1;
                for (const int d : {-1, 1}) {
                    const eng::CellCoord side{alongX ? middle.x + d : middle.x, alongX ? middle.y : middle.y + d};
                    if (_grid.contains(side)) open[static_cast<std::size_t>(_grid.number(side) - 1)] = 1;
                }
            }
        });
    }

    // Searches once, outward from the hero, and then looks up every spawn point in the result,
    // instead of searching anew from each point.
    void checkReach() const {
        const auto heroes = _objects.find("player");
        // A missing hero is reported elsewhere; without a start there is nothing to search from.
        if (heroes == _objects.end() || heroes->second.empty()) return;
        std::vector<char> open(static_cast<std::size_t>(_grid.cellCount()), 0);
        openCells(open);
        // The first object of the player layer is taken as the start.
        const int hero = centreCell(heroes->second.front());
        eng::CellGrid::Reach reach;
        _grid.reach(
            hero, _grid.cellCount(), [&open](int no) { return open[static_cast<std::size_t>(no - 1)] != 0; }, reach);
        // Returns here because otherwise every spawn point would be reported too, all for this one
        // cause.
        if (reach.cells.empty()) {
            _log.report(_map.name, heroes->second.front().path, "the hero does not start on passable road");
            return;
        }
        for (const auto& [id, cell] : _points)
            if (!reach.reached(cell))
                _log.report(_map.name, "layers.createPoint",
                            "spawn point " + Value(id).toString() + " cannot reach the hero over passable road");
    }

    // Looks the level up among the tutorial's lessons; without a result, run skips the lesson's
    // cells and checkScreenCover exempts none.
    std::optional<guide_cells::LevelCells> lessonOfLevel() const {
        const auto lesson = std::find_if(guide_cells::kLessonLevels.begin(), guide_cells::kLessonLevels.end(),
                                         [this](const guide_cells::LevelCells& c) { return c.level == _level; });
        if (lesson == guide_cells::kLessonLevels.end()) return std::nullopt;
        return *lesson;
    }

    // The tutorial's lesson of this level builds, waits and points on fixed cells.
    void checkLessonCells(const guide_cells::LevelCells& lesson) const {
        // These vectors have one place more than there are cells, so that a cell number is the
        // index itself and place 0 goes unused.
        std::vector<int> marks(static_cast<std::size_t>(_grid.cellCount()) + 1, 0);
        std::vector<char> device(marks.size(), 0), road(marks.size(), 0);
        // Calls set for every cell under every object of the layer, so each layer below only has
        // to say what it records.
        const auto mark = [this](const char* layer, const auto& set) {
            forObjects(layer, [&](const MapObject& o) { _grid.forCellsUnder(o.rect, [&](int no) { set(o, no); }); });
        };
        mark("tab",
             [&](const MapObject& o, int no) { marks[no] = static_cast<int>(o.value["properties"]["tab"].asInt()); });
        mark("envDev", [&](const MapObject&, int no) { device[no] = 1; });
        mark("road", [&](const MapObject&, int no) { road[no] = 1; });
        // The range test stands before holds, because holds uses the number as an index. On a map
        // of 150 cells, cell 151 is reported without a lookup.
        const auto require = [&](std::span<const int> cells, const char* what, const auto& holds) {
            for (const int no : cells)
                if (no < 1 || no > _grid.cellCount() || !holds(no))
                    _log.report(_map.name, "cell " + std::to_string(no), std::string("the tutorial needs ") + what);
        };
        // In the tab layer's marks, 2 is a place for a tower and 3 a place for a trap.
        require(lesson.towerPlaces, "a tower place here", [&](int no) { return marks[no] == 2; });
        require(lesson.trapPlaces, "a trap place here", [&](int no) { return marks[no] == 3; });
        require(lesson.devices, "a device here", [&](int no) { return device[no] != 0; });
        require(lesson.road, "road here", [&](int no) { return road[no] != 0; });
        // A pointed cell may hold anything, so the range test in require is all that is asked of
        // it.
        require(lesson.pointed, "this cell on the map", [](int) { return true; });
        const morvix::Table* stages = _instance.root["stage"].table();
        // A missing stage list fails just as one that is too short.
        if (stages == nullptr || static_cast<int>(stages->length()) < lesson.stages)
            _log.report(_instance.name, "stage",
                        "the tutorial needs at least " + std::to_string(lesson.stages) + " stages");
    }

    // The cells the lesson builds on, points at or uses as road and devices stand where the tutorial's script puts
    // them whatever the HUD covers, and with them the whole device that holds one and the road joining its ends.
    std::set<int> lessonFixedCells(const std::optional<guide_cells::LevelCells>& lesson) const {
        // Empty when the level has no lesson, so that every cell is then held to the HUD's rule.
        std::set<int> fixed;
        if (!lesson) return fixed;
        for (const std::span<const int> cells :
             {lesson->towerPlaces, lesson->trapPlaces, lesson->devices, lesson->road, lesson->pointed})
            fixed.insert(cells.begin(), cells.end());
        // Kept apart from fixed while the devices are visited. Adding to fixed at once would let
        // one device pull in another that overlaps it, and the result would depend on the order of
        // the objects.
        std::set<int> deviceCells;
        forObjects("envDev", [&](const MapObject& o) {
            bool holds = false;
            _grid.forCellsUnder(o.rect, [&](int no) { holds = holds || fixed.count(no) > 0; });
            // One named cell is enough: if the lesson names 21 and the device covers 20 to 22, all
            // three are kept.
            if (holds) _grid.forCellsUnder(o.rect, [&](int no) { deviceCells.insert(no); });
        });
        std::vector<char> road(static_cast<std::size_t>(_grid.cellCount()) + 1, 0);
        forObjects("road", [&](const MapObject& o) { _grid.forCellsUnder(o.rect, [&](int no) { road[no] = 1; }); });
        for (const int no : deviceCells) {
            fixed.insert(no);
            // Goes one step from the device's cells and takes road only; the road beyond that step
            // must be in view like any other.
            _grid.forNeighbours(no, [&](int next) {
                if (road[static_cast<std::size_t>(next)]) fixed.insert(next);
            });
        }
        return fixed;
    }

    // The cell's rectangle with its origin at the bottom left, as HudBars::hiding expects it. A
    // cell of 64 by 64 with its centre at 96,32 gives the origin 64,0.
    eng::Rect cellPicture(int no) const {
        const eng::Size cell = _grid.cellSize();
        const eng::Vec2 centre = _grid.centre(no);
        return {centre.x - cell.width / 2, centre.y - cell.height / 2, cell.width, cell.height};
    }

    std::string cellName(int no) const {
        const eng::CellCoord c = _grid.coord(no);
        return std::to_string(c.x) + "," + std::to_string(c.y);
    }

    // The world layer lies at the screen's origin, so the map's pictures are where the HUD's bars are measured.
    // Every road cell, place and device cell, and every spawn point with its wave clock must be in plain view.
    void checkScreenCover(const std::optional<guide_cells::LevelCells>& lesson) const {
        // Without the HUD's bars this whole check is left out.
        if (_shared.hud == nullptr) return;
        const std::set<int> fixed = lessonFixedCells(lesson);
        for (const char* layer : {"road", "tab", "envDev"})
            forObjects(layer, [&](const MapObject& o) {
                // Grouping by reason gives one line per object and reason, however many cells are
                // hidden, instead of one line per cell.
                std::map<std::string, std::string> hidden;  // why -> the cells it hides
                _grid.forCellsUnder(o.rect, [&](int no) {
                    if (fixed.count(no)) return;
                    const std::string why = _shared.hud->hiding(cellPicture(no));
                    // The cells are joined with blanks, so two of them read as "0,9 1,9".
                    if (!why.empty()) hidden[why] += (hidden[why].empty() ? "" : " ") + cellName(no);
                });
                for (const auto& [why, cells] : hidden)
                    _log.report(_map.name, o.path, "cells " + cells + " lie " + why);
            });
        forObjects("createPoint", [&](const MapObject& o) {
            const int no = centreCell(o);
            // A point on no cell has no picture to measure, and a point the lesson fixes is exempt
            // together with its clock.
            if (no == 0 || fixed.count(no)) return;
            const eng::Vec2 at = _grid.centre(no);
            const float clock = kWaveClockArtSide * kWaveClockScale;
            // The battle moves a clock over a spawn point at the screen's side in, so that it shows whole.
            const float clockX =
                std::clamp(at.x, kWaveClockHalfWidth, _shared.hud->screenWidth() - kWaveClockHalfWidth);
            // The clock's centre lies kWaveClockRise above the cell's centre, so the clock can be
            // hidden where the point itself is not; both are tested and reported separately. If
            // the clock's half width were 40, a point at x 20 would have its clock at x 40.
            const std::pair<const char*, eng::Rect> pictures[] = {
                {"the spawn point", cellPicture(no)},
                {"its wave clock", {clockX - clock / 2, at.y + kWaveClockRise - clock / 2, clock, clock}}};
            for (const auto& [what, picture] : pictures) {
                const std::string why = _shared.hud->hiding(picture);
                if (!why.empty())
                    _log.report(_map.name, o.path, std::string(what) + " on " + cellName(no) + " lies " + why);
            }
        });
    }

    const DataFile& _map;
    const DataFile& _instance;
    const SharedData& _shared;
    ProblemLog& _log;
    // Used only to find the tutorial's lesson for this map.
    int _level;
    // Set by readShape; no cell may be asked for before that.
    eng::CellGrid _grid;
    std::map<std::string, std::vector<MapObject>, std::less<>> _objects;  // layer name -> its sound objects
    std::map<double, int> _points;                                        // spawn point id -> the cell under it
};

}  // namespace

// Each call makes a new MapCheck, so nothing carries over from one map to the next; what remains
// are the log's lines and the road layout.
void checkTileMap(const DataFile& map, const DataFile& instance, const SharedData& shared, ProblemLog& log, int level,
                  RoadLayout* roads) {
    MapCheck(map, instance, shared, log, level).run(roads);
}

}  // namespace fz::data_check
