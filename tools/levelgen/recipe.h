// The compact description of the levels that the tool expands: shared road layouts and one entry per level.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "grid.h"

namespace levelgen {

// Places that are either listed cell by cell or left to the tool to choose ("count" of them).
struct Places {
    std::vector<Cell> cells;
    int count = 0;
};

struct Layout {
    Grid grid;
    std::vector<std::vector<Cell>> roads;    // passable strokes
    std::vector<std::vector<Cell>> blocked;  // road cells that start closed (under bridges)
    std::vector<Cell> spawns;                // spawn point ids count from 1 in this order
    Cell hero;
    Places towers;
    Places traps;
    Places special;
};

// An environment device of the "envDev" layer; cell-valued properties ("to") become cell numbers.
struct Device {
    std::string kind;
    std::string label;  // lets a switch name its targets
    std::vector<Cell> cells;
    int level = 1;
    std::optional<Cell> to;
    std::vector<std::string> targets;
    nlohmann::json props = nlohmann::json::object();
};

// One thing sealed in a box, released when the box opens.
struct Sealed {
    std::string what;  // "tower", "trap", "device", "place", "special"
    std::string name;  // object name for towers, traps and devices
    Cell at;
    int level = 1;
};

// A pickup of the "award" layer: a treasure box, water box, purse or dragonfly.
struct Box {
    std::string kind = "box";
    Cell at;
    int stage = 0;  // 0: there from the start
    int coin = 0;
    std::vector<std::pair<std::string, int>> items;  // item name, count
    std::vector<Sealed> sealed;
    nlohmann::json props = nlohmann::json::object();
};

struct Placed {
    std::string name;
    Cell at;
    int level = 1;
    nlohmann::json props = nlohmann::json::object();
};

// Hand-written waves replace the generated ones of a stage.
struct WaveSpec {
    int stage = 1;
    std::vector<std::pair<std::string, int>> enemies;  // kind and level, in spawn order
    double time = 0;
    int point = 1;
};

struct Level {
    int id = 0;
    int type = 1;
    std::string layoutName;
    Flip flip;
    std::optional<Layout> inlineLayout;
    std::vector<std::string> towers;  // tower bar, by name
    std::vector<std::string> traps;   // item bar, by name
    std::vector<int> introduce;
    std::vector<int> tasks;  // three task ids; empty: chosen by level type
    int taskTime = 0;        // seconds of the time task; 0: the time a good player needs by the waves' plan
    int vit = 0;             // 0: chosen by chapter
    int hp = 0;
    int range = 0;
    std::string describe;
    double power = 0;  // difficulty; 0: from the level's place in the campaign
    int stages = 0;
    double coins = 1;                // share of the difficulty's coins the level pays: stage coins and kill rewards
    int veterans = -1;               // towers standing on the map from the start; -1: as many as the difficulty gives
    std::vector<std::string> kinds;  // enemy kinds that the waves draw from
    std::vector<std::vector<int>> stagePoints;  // spawn point ids per stage; empty: every point in every stage
    std::vector<Device> devices;
    std::vector<Box> boxes;
    std::vector<Placed> mapTowers;
    std::vector<Placed> mapTraps;
    std::vector<WaveSpec> waves;
    std::map<int, std::vector<std::pair<std::string, int>>> stageTraps;  // stage -> items granted as it begins
    std::optional<Places> towerPlaces;                                   // replace the layout's places for this level
    std::optional<Places> trapPlaces;
    std::optional<Places> specialPlaces;
    bool noGarnish = false;
};

struct Recipes {
    std::map<std::string, Layout> layouts;
    std::vector<Level> levels;
};

// The level's difficulty, 1 to about 11: the recipe's power, or chapters of eight rising by one each, elite
// levels a little more, holiday levels spread over the campaign's middle.
double campaignPower(const Level& level);

// Reads layouts.json and levels.json of the recipe folder; throws std::runtime_error naming the file and entry.
Recipes readRecipes(const std::string& folder);

}  // namespace levelgen
