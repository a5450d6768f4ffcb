/*
 * Builds the JSON a level is stored as: its row in the level list, its instance table of stages,
 * waves and enemies, and the list of skeletons to load. Values set in the recipe win, and gaps are
 * filled with defaults that depend on the level's type, its chapter or the battle plan. Names
 * become ids through ObjectIds on the way. The functions only build and return JSON; writing it
 * out is left to the caller.
 */
#include "level_writer.h"

#include <algorithm>

namespace levelgen {

using nlohmann::json;

namespace {

// Level types with defaults of their own; any other value is handled as an ordinary level.
constexpr int kEliteType = 2;
constexpr int kLimitType = 3;
constexpr int kLuckType = 4;

// Star tasks: 1 clear alive, 2 more than half health, 3 no damage, 4 within a time, 5 all boxes, 6 survive stages.
std::vector<int> defaultTasks(const Level& level, const MapPlan& map) {
    // Only these two kinds count towards the all-boxes task, so a map with nothing but other kinds
    // gets the half-health task instead.
    const bool hasBoxes = std::any_of(map.boxes.begin(), map.boxes.end(),
                                      [](const Box& b) { return b.kind == "box" || b.kind == "waterbox"; });
    if (level.type == kLimitType) return {6, 6, 6};
    // The type is tested before the boxes, so an elite level keeps its own set even when its map
    // has some.
    if (level.type == kEliteType) return {1, 3, 4};
    if (hasBoxes) return {1, 5, 4};
    return {1, 2, 4};
}

std::string defaultDescribe(int type) {
    switch (type) {
        case kEliteType:
            return "精英关卡：怪物更强更快，布置好炮塔再开战！";
        case kLimitType:
            return "极限挑战：坚持的波数越多，得到的星星越多！";
        case kLuckType:
            return "幸运大逃脱：点击掉落的宝物，收集奖励！";
        default:
            return "守住小岛，别让怪物抓到主角！";
    }
}

// Keeps the order of the names. Starting from an explicit array makes an empty list come out as []
// and not as null.
json ids(const std::vector<std::string>& names, const char* table, const ObjectIds& objects) {
    json list = json::array();
    for (const auto& n : names) list.push_back(objects.id(table, n));
    return list;
}

json itemList(const std::vector<std::pair<std::string, int>>& items, const ObjectIds& objects) {
    json list = json::array();
    for (const auto& [name, num] : items) list.push_back({{"id", objects.id("Trap", name)}, {"num", num}});
    return list;
}

// Luck levels rain coins and the level's items: the pool's weights favour coins, items unlock after a while and
// are limited, and the drops come faster the longer the hero holds out.
void addLuckTables(json& table, const Level& level, const BattlePlan& battle, const ObjectIds& objects) {
    json pool = json::array();
    // The small coins never run out, so a drop always finds something in the pool however long the level lasts.
    pool.push_back(
        {{"data", {{"id", 0}, {"name", "coin"}, {"num", 20}, {"starTime", 0}, {"time", 9999}, {"weight", 6}}}});
    pool.push_back(
        {{"data", {{"id", 0}, {"name", "coin"}, {"num", 50}, {"starTime", 20}, {"time", 8}, {"weight", 2}}}});
    // Items unlock 10 apart in the order the level lists them: the first at 10, the third at 30.
    int start = 10;
    for (const auto& name : level.traps) {
        pool.push_back({{"data",
                         {{"id", objects.id("Trap", name)},
                          {"name", name},
                          {"num", 1},
                          {"starTime", start},
                          {"time", 4},
                          {"weight", 2}}}});
        start += 10;
    }
    // The pool takes the "box" key, which holds the map's box references in the other level types.
    table["box"] = pool;
    json random = json::array();
    // Stage numbers count from 1, with one entry for each stage of the battle.
    for (size_t s = 1; s <= battle.stages.size(); ++s)
        random.push_back({{"data", {{"id", 0}, {"name", "coin"}, {"num", 30}, {"pro", 50}}},
                          {"stage", static_cast<int>(s)},
                          {"time", {3, 10}}});
    table["stageRandom"] = random;
    table["sparse"] = json::array({{{"prodt", {4, 7}}, {"timeSection", 0}},
                                   {{"prodt", {3, 5}}, {"timeSection", 40}},
                                   {{"prodt", {2, 4}}, {"timeSection", 90}}});
}

}  // namespace

json mainRow(const Level& level, const MapPlan& map, const BattlePlan& battle, const ObjectIds& objects) {
    // Eight levels make a chapter: ids 1 to 8 give 1 and id 9 gives 2. Ids above 10000 all count
    // as chapter 5, which keeps the health formula below from growing with them.
    const int chapter = level.id > 10000 ? 5 : (level.id - 1) / 8 + 1;
    json row;
    row["type"] = level.type;
    // Empty tower and trap lists leave their key out of the row altogether.
    if (!level.towers.empty()) row["tower"] = ids(level.towers, "Tower", objects);
    if (!level.traps.empty()) row["trap"] = ids(level.traps, "Trap", objects);
    // Zero or less means the recipe sets no value; health, task time and range follow the same
    // rule.
    row["vit"] = level.vit > 0 ? level.vit : (level.type == kEliteType || level.type == kLimitType ? 2 : 1);
    // Chapter 3, which starts at id 17, gives 100 + 15 * 2 = 130.
    row["playerHP"] = level.hp > 0 ? level.hp : 100 + 15 * (chapter - 1);
    const std::vector<int> tasks = level.tasks.empty() ? defaultTasks(level, map) : level.tasks;
    row["taskID"] = tasks;
    json taskData = json::array();
    const int stageCount = static_cast<int>(battle.stages.size());
    // taskData runs parallel to taskID, so a task without a number still gets an empty object to
    // keep the positions aligned. For task 6 the goal grows with its position in the list: 10
    // stages give 3, 6 and 10. The product is taken before the integer division, and the lower
    // bound of 1 matters for short battles, where 2 stages would start at 0.
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i] == 4)
            taskData.push_back({{"time", level.taskTime > 0 ? level.taskTime : battle.bestTime}});
        else if (tasks[i] == 6)
            taskData.push_back({{"stage", std::max(1, stageCount * static_cast<int>(i + 1) / 3)}});
        else
            taskData.push_back(json::object());
    }
    row["taskData"] = taskData;
    if (!level.introduce.empty()) row["introduce"] = level.introduce;
    row["describe"] = level.describe.empty() ? defaultDescribe(level.type) : level.describe;
    row["range"] = level.range > 0 ? level.range : 300;
    return row;
}

// The refs have to be filled before this call, which main does by building the Tiled map first.
json instanceTable(const Level& level, const BattlePlan& battle, const InstanceRefs& refs, const ObjectIds& objects) {
    json table;
    json stages = json::array();
    for (const auto& s : battle.stages) {
        json stage = {{"coin", s.coin}, {"createPoint", s.points}, {"readyTime", s.readyTime}};
        if (!s.items.empty()) stage["resourceTrap"] = itemList(s.items, objects);
        stages.push_back(stage);
    }
    table["stage"] = stages;
    json waves = json::array();
    for (const auto& w : battle.waves)
        waves.push_back({{"award", w.award},
                         {"createPoint", w.point},
                         {"enemySeq", w.seq},
                         {"stageID", w.stage},
                         {"time", w.time}});
    table["createEnemy"] = waves;
    json enemies = json::object();
    // Enemies are keyed by their position counted from 1, as text. The JSON object sorts its keys
    // as strings, so "10" is written before "2"; the number in the key counts, not the order in
    // the file.
    for (size_t i = 0; i < battle.enemies.size(); ++i)
        enemies[std::to_string(i + 1)] = {{"enemyId", battle.enemies[i].enemyId},
                                          {"enemyLevel", battle.enemies[i].level}};
    table["enemy"] = enemies;
    table["envDevice"] = refs.envDevice;
    table["tower"] = refs.tower;
    table["trap"] = refs.trap;
    if (level.type == kLuckType)
        addLuckTables(table, level, battle, objects);
    else
        table["box"] = refs.box;
    return table;
}

// The object serves as a set: a skeleton shared by several rows appears once, and the value 1 is
// only a marker.
json imagesList(const json& common) {
    json list = json::object();
    for (const auto& [id, row] : common.at("Player").items())
        list["skel_" + row.at("name").get<std::string>() + ".json"] = 1;
    for (const auto& [id, levels] : common.at("Enemy").items())
        for (const auto& [level, row] : levels.items()) {
            const int lv = row.at("level").get<int>();
            // Levels share five skeletons in turn: level 5 gives 5, level 6 gives 1 and level 10
            // gives 5. The special case keeps multiples of five from giving 0.
            const int step = lv % 5 == 0 ? 5 : lv % 5;
            list["skel_" + row.at("name").get<std::string>() + "_" + std::to_string(step) + ".json"] = 1;
        }
    list["skel_box.json"] = 1;
    list["skel_meihuo.json"] = 1;
    return list;
}

}  // namespace levelgen
