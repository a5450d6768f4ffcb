/*
 * Turns the recipe folder's JSON into Layout and Level values. The layouts are loaded first,
 * because a level that names one is checked against them; then each level has its tuning entry
 * merged in before it is read. The small readers give optional keys a default and throw on a
 * missing required key. Those exceptions pass up to readRecipes, which adds the file and the
 * entry's name or id.
 */
#include "recipe.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <stdexcept>

namespace levelgen {

using nlohmann::json;

namespace {

json readJson(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    try {
        // Parse errors know only their position in the text, so they are rethrown with the path in
        // front.
        return json::parse(in);
    } catch (const json::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

std::vector<Cell> cellList(const json& list) {
    std::vector<Cell> cells;
    for (const auto& c : list) cells.push_back(parseCell(c.get<std::string>()));
    return cells;
}

// A count for the tool to choose, a list of cells, or both: {"cells": [...], "count": n}.
Places readPlaces(const json& node, const char* key) {
    Places places;
    // A missing key gives no cells and a count of 0, the same as an empty entry; callers that must
    // tell the two apart check for the key first.
    if (!node.contains(key)) return places;
    const json& v = node.at(key);
    if (v.is_number()) {
        places.count = v.get<int>();
    } else if (v.is_array()) {
        places.cells = cellList(v);
    } else {
        places.cells = cellList(v.value("cells", json::array()));
        places.count = v.value("count", 0);
    }
    return places;
}

// Each entry is a pair such as ["name", 3]. Order and repeated names are kept, and at() throws
// when an entry is too short.
std::vector<std::pair<std::string, int>> readCounts(const json& list) {
    std::vector<std::pair<std::string, int>> counts;
    for (const auto& e : list) counts.emplace_back(e.at(0).get<std::string>(), e.at(1).get<int>());
    return counts;
}

// The keys a recipe entry interprets itself; every other key is copied into the map object's properties.
json extraProps(const json& node, const std::set<std::string>& known) {
    // Starts as an empty object rather than null, so an entry without extra keys still yields {}.
    json props = json::object();
    for (const auto& [key, value] : node.items())
        if (!known.count(key)) props[key] = value;
    return props;
}

Layout readLayout(const json& node) {
    Layout layout;
    // Without a size the layout keeps the default Grid, and the check below is not made.
    if (node.contains("size")) {
        layout.grid = Grid(node.at("size").at(0).get<int>(), node.at("size").at(1).get<int>());
        if (layout.grid.empty()) throw std::runtime_error("a layout's size must be 1 to 1024 cells a side");
    }
    for (const auto& s : node.value("roads", json::array())) layout.roads.push_back(parseStroke(s.get<std::string>()));
    for (const auto& s : node.value("blocked", json::array()))
        layout.blocked.push_back(parseStroke(s.get<std::string>()));
    // Spawns and hero are read with at(), so a layout lacking either is refused, while roads and
    // places may be left out.
    layout.spawns = cellList(node.at("spawns"));
    layout.hero = parseCell(node.at("hero").get<std::string>());
    layout.towers = readPlaces(node, "towers");
    layout.traps = readPlaces(node, "traps");
    layout.special = readPlaces(node, "special");
    return layout;
}

Device readDevice(const json& node) {
    Device d;
    d.kind = node.at("kind").get<std::string>();
    d.label = node.value("label", std::string());
    d.cells = parseArea(node.at("at").get<std::string>());
    d.level = node.value("level", 1);
    if (node.contains("to")) d.to = parseCell(node.at("to").get<std::string>());
    for (const auto& t : node.value("targets", json::array())) d.targets.push_back(t.get<std::string>());
    // This list must name every key read above: one left out would also be copied into the map
    // object's properties.
    d.props = extraProps(node, {"kind", "label", "at", "level", "to", "targets"});
    return d;
}

Box readBox(const json& node) {
    Box b;
    b.kind = node.value("kind", std::string("box"));
    b.at = parseCell(node.at("at").get<std::string>());
    b.stage = node.value("stage", 0);
    b.coin = node.value("coin", 0);
    b.items = readCounts(node.value("items", json::array()));
    for (const auto& s : node.value("sealed", json::array())) {
        Sealed sealed;
        sealed.what = s.at("what").get<std::string>();
        sealed.name = s.value("name", std::string());
        sealed.at = parseCell(s.at("at").get<std::string>());
        sealed.level = s.value("level", 1);
        b.sealed.push_back(sealed);
    }
    b.props = extraProps(node, {"kind", "at", "stage", "coin", "items", "sealed"});
    return b;
}

std::vector<Placed> readPlaced(const json& list) {
    std::vector<Placed> placed;
    for (const auto& node : list) {
        Placed p;
        p.name = node.at("name").get<std::string>();
        p.at = parseCell(node.at("at").get<std::string>());
        p.level = node.value("level", 1);
        p.props = extraProps(node, {"name", "at", "level"});
        placed.push_back(p);
    }
    return placed;
}

// "crab1 crab1 octo2": enemy kind followed by its level, in spawn order.
std::vector<std::pair<std::string, int>> readEnemySeq(const std::string& text) {
    std::vector<std::pair<std::string, int>> seq;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < text.size() && std::isalpha(static_cast<unsigned char>(text[j]))) ++j;
        size_t k = j;
        while (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) ++k;
        // A token needs at least one letter and one digit. For "crab-1" both j and k stop at 4,
        // and the message quotes "crab-", one character past the stop, to show what broke it.
        if (j == i || k == j)
            throw std::runtime_error("bad enemy \"" + text.substr(i, k - i + 1) + "\" in \"" + text + "\"");
        // All digits after the letters form the level, so "crab12" gives crab at level 12. Reading
        // resumes right behind them, which makes the space between enemies optional.
        seq.emplace_back(text.substr(i, j - i), std::stoi(text.substr(j, k - j)));
        i = k;
    }
    return seq;
}

Level readLevel(const json& node, const std::map<std::string, Layout>& layouts) {
    Level l;
    l.id = node.at("id").get<int>();
    l.type = node.value("type", 1);
    const json& layout = node.at("layout");
    // A string refers to a shared layout and only its name is stored; anything else is read in
    // place as the level's own layout.
    if (layout.is_string()) {
        l.layoutName = layout.get<std::string>();
        if (!layouts.count(l.layoutName)) throw std::runtime_error("unknown layout \"" + l.layoutName + "\"");
    } else {
        l.inlineLayout = readLayout(layout);
    }
    const std::string flip = node.value("flip", std::string());
    // Only the presence of each letter counts: "xy" and "yx" set both flags, an empty string
    // neither.
    l.flip = {flip.find('x') != std::string::npos, flip.find('y') != std::string::npos};
    l.towers = node.value("towers", std::vector<std::string>());
    l.traps = node.value("traps", std::vector<std::string>());
    l.introduce = node.value("introduce", std::vector<int>());
    l.tasks = node.value("tasks", std::vector<int>());
    l.taskTime = node.value("taskTime", 0);
    l.vit = node.value("vit", 0);
    l.hp = node.value("hp", 0);
    l.range = node.value("range", 0);
    l.describe = node.value("describe", std::string());
    l.power = node.value("power", 0.0);
    l.stages = node.value("stages", 0);
    l.coins = node.value("coins", 1.0);
    l.veterans = node.value("veterans", -1);
    l.kinds = node.value("kinds", std::vector<std::string>());
    l.stagePoints = node.value("points", std::vector<std::vector<int>>());
    for (const auto& d : node.value("devices", json::array())) l.devices.push_back(readDevice(d));
    for (const auto& b : node.value("boxes", json::array())) l.boxes.push_back(readBox(b));
    l.mapTowers = readPlaced(node.value("mapTowers", json::array()));
    l.mapTraps = readPlaced(node.value("mapTraps", json::array()));
    for (const auto& w : node.value("waves", json::array())) {
        WaveSpec spec;
        spec.stage = w.at("stage").get<int>();
        spec.enemies = readEnemySeq(w.at("enemies").get<std::string>());
        spec.time = w.value("time", 0.0);
        spec.point = w.value("point", 1);
        l.waves.push_back(spec);
    }
    // Held in a named variable because items() keeps a reference to the object it is called on; a
    // temporary would be gone before the loop body ran. JSON keys are strings, so the stage number
    // goes through stoi, which throws if it does not start with a number.
    const json stageTraps = node.value("stageTraps", json::object());
    for (const auto& [stage, items] : stageTraps.items()) l.stageTraps[std::stoi(stage)] = readCounts(items);
    if (const json places = node.value("places", json::object()); !places.empty()) {
        // The key is checked first because an assigned optional replaces the layout's places, and
        // readPlaces would return an empty Places for a missing key. An explicit 0 does assign
        // one.
        if (places.contains("towers")) l.towerPlaces = readPlaces(places, "towers");
        if (places.contains("traps")) l.trapPlaces = readPlaces(places, "traps");
        if (places.contains("special")) l.specialPlaces = readPlaces(places, "special");
    }
    l.noGarnish = node.value("noGarnish", false);
    return l;
}

}  // namespace

double campaignPower(const Level& level) {
    // A positive power in the recipe wins over everything below; zero or less means it is derived
    // from the id.
    if (level.power > 0) return level.power;
    // Ids above 10000 run on their own scale: 10001 gives 2.5, 10002 gives 4.0, 10003 gives 5.5.
    if (level.id > 10000) return 2.5 + 1.5 * (level.id - 10001);
    // Eight ids make a chapter and each adds an eighth: id 10 is chapter 2, place 1, so 2.125, or
    // 2.925 as type 2.
    const int chapter = (level.id - 1) / 8 + 1;
    const int place = (level.id - 1) % 8;
    // Elite levels are a step harder; on luck levels the hero cannot walk away, so their waves are a step lighter.
    const double typeStep = level.type == 2 ? 0.8 : (level.type == 4 ? -1.0 : 0.0);
    // The floor matters early in the campaign: id 1 with type 4 works out at 1 + 0 - 1 = 0 and is
    // raised to 1.
    return std::max(1.0, chapter + place / 8.0 + typeStep);
}

Recipes readRecipes(const std::string& folder) {
    Recipes recipes;
    const std::string layoutPath = folder + "/layouts.json";
    const json layouts = readJson(layoutPath);
    for (const auto& [name, node] : layouts.items()) {
        try {
            recipes.layouts[name] = readLayout(node);
        } catch (const std::exception& e) {
            throw std::runtime_error(layoutPath + ": layout \"" + name + "\": " + e.what());
        }
    }
    const std::string levelPath = folder + "/levels.json";
    const json levels = readJson(levelPath);
    const json tuning = readJson(folder + "/tuning.json");
    // Taken by value because the merge below changes the node while the parsed list is const.
    for (json node : levels) {
        try {
            // Tuning is keyed by the id as text, so level 12 looks up "12". A merge patch joins
            // nested objects key by key, replaces arrays whole, and removes a key whose patch
            // value is null.
            if (auto tuned = tuning.find(node.value("id", json()).dump()); tuned != tuning.end())
                node.merge_patch(*tuned);
            recipes.levels.push_back(readLevel(node, recipes.layouts));
        } catch (const std::exception& e) {
            throw std::runtime_error(levelPath + ": level " + node.value("id", json()).dump() + ": " + e.what());
        }
    }
    return recipes;
}

}  // namespace levelgen
