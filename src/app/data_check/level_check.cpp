// One level: its row of the level list and its instance table; the tile map is map_check's.
#include "app/data_check/level_check.h"

#include "app/data_check/map_check.h"
#include "app/data_check/value_range_check.h"
#include "morvix/table.h"

namespace fz::data_check {

namespace {

using morvix::Value;

// The level type whose boxes are checked as luck tables; checkLevel compares the row's type with
// it.
constexpr int kLuckType = 4;
const std::string kMainFile = "res/config/main.json";

// Object tables are nested by id and then by level, so the row for id 7 at level 2 is table[7][2].
// Anything but a table found there counts as missing.
bool hasRow(const SharedData& shared, const char* table, const Value& id, const Value& level) {
    return shared.common.root[table][id][level].isTable();
}

// An award names coins or an item of the trap table by id, under the item's own name.
void checkAward(const DataFile& file, const std::string& path, const Value& award, const SharedData& shared,
                ProblemLog& log) {
    // Coins have no row in the trap table, so they leave before the lookup. Any other name must
    // match the row its id leads to, which catches an award whose id and name belong to two
    // different items.
    const std::string name(award["name"].asString());
    if (name == "coin") return;
    const Value& row = shared.common.root["Trap"][award["id"]][1];
    if (!row.isTable())
        log.report(file.name, path + ".id", "no item or trap " + award["id"].toString() + " at level 1");
    else if (row["name"].asString() != name)
        log.report(file.name, path + ".name", "\"" + name + "\" is not the name of trap " + award["id"].toString());
}

// Checks one id list of a level row. An absent list is fine, since a level need not name towers,
// traps or introductions; a value that is there but is no table is reported.
void checkIdList(const Value& list, const std::string& path, const char* table, const SharedData& shared,
                 ProblemLog& log) {
    if (list.isNil()) return;
    const morvix::Table* ids = list.table();
    if (!ids) {
        log.report(kMainFile, path, "is no list");
        return;
    }
    for (std::size_t i = 1; i <= ids->length(); ++i) {
        const Value& id = list[i];
        // Introduce holds its rows directly under the id, while the other tables have a level
        // between, of which level 1 is asked for.
        const bool found = std::string_view(table) == "Introduce" ? shared.common.root[table][id].isTable()
                                                                  : hasRow(shared, table, id, 1);
        if (!found)
            log.report(kMainFile, path + "[" + std::to_string(i) + "]",
                       std::string("no ") + table + " " + id.toString() + " at level 1");
    }
}

// Problems here do not stop each other: a wrong type is reported and the lists, numbers and tasks
// are still checked. Only the wrong count of tasks ends the method early.
void checkRow(const Value& id, const Value& row, const SharedData& shared, ProblemLog& log) {
    const std::string path = "main" + keyPath(id);
    const std::int64_t type = row["type"].asInt();
    if (type < 1 || type > 4) log.report(kMainFile, path + ".type", "must be 1 to 4");
    checkIdList(row["tower"], path + ".tower", "Tower", shared, log);
    checkIdList(row["trap"], path + ".trap", "Trap", shared, log);
    checkIdList(row["introduce"], path + ".introduce", "Introduce", shared, log);
    for (const char* field : {"vit", "playerHP"})
        if (!row[field].isNumber()) log.report(kMainFile, path + "." + field, "must be a number");
    const Value& tasks = row["taskID"];
    // The loop below reads tasks and taskData side by side at 1 to 3, so both must have exactly
    // three entries first.
    if (tasks.length() != 3 || row["taskData"].length() != 3) {
        log.report(kMainFile, path + ".taskID", "needs three tasks and three taskData records");
        return;
    }
    for (int i = 1; i <= 3; ++i) {
        const std::int64_t task = tasks[i].asInt();
        const std::string taskPath = path + ".taskData[" + std::to_string(i) + "]";
        if (task < 1 || task > 6) log.report(kMainFile, path + ".taskID[" + std::to_string(i) + "]", "must be 1 to 6");
        // Tasks 4 and 6 read a parameter from the record at the same place: with taskID 1, 4, 6
        // the second record needs time and the third needs stage.
        if (task == 4 && !row["taskData"][i]["time"].isNumber()) log.report(kMainFile, taskPath, "task 4 needs time");
        if (task == 6 && !row["taskData"][i]["stage"].isNumber()) log.report(kMainFile, taskPath, "task 6 needs stage");
    }
}

// Entries of a table that name rows of an object table by id and level.
void checkRefs(const DataFile& file, const char* field, const char* idKey, const char* levelKey, const char* table,
               const SharedData& shared, ProblemLog& log) {
    // An absent table names no rows and is accepted; the caller passes the keys under which an
    // entry keeps its id and level. An enemy entry with enemyId 7 and enemyLevel 2 needs the row
    // Enemy[7][2] of the common tables.
    const Value& refs = file.root[field];
    if (refs.isNil()) return;
    if (!refs.isTable()) {
        log.report(file.name, field, "is no table");
        return;
    }
    // The keys of this table need not run from 1 without gaps, so every entry is visited by key
    // instead of by counting.
    refs.table()->forEach([&](const Value& key, const Value& entry) {
        if (!hasRow(shared, table, entry[idKey], entry[levelKey]))
            log.report(
                file.name, field + keyPath(key),
                std::string("no ") + table + " " + entry[idKey].toString() + " at level " + entry[levelKey].toString());
    });
}

// Stages come first because each wave points into them by number. If either list is broken the
// method stops, as indexes into it would mean nothing.
void checkWaves(const DataFile& file, ProblemLog& log) {
    const Value& stages = file.root["stage"];
    const Value& waves = file.root["createEnemy"];
    const Value& enemies = file.root["enemy"];
    const morvix::Table* stageList = stages.table();
    // The length tells nothing of entries kept outside the list part, so the keyed part must be
    // empty too.
    if (!stageList || stageList->length() == 0 || !stageList->keyedPart().empty()) {
        log.report(file.name, "stage", "needs a list of stages 1 to n without gaps");
        return;
    }
    const morvix::Table* waveList = waves.table();
    if (!waveList || waveList->length() == 0 || !waveList->keyedPart().empty()) {
        log.report(file.name, "createEnemy", "needs a list of waves without gaps");
        return;
    }
    for (std::size_t s = 1; s <= stageList->length(); ++s) {
        const std::string path = "stage[" + std::to_string(s) + "]";
        for (const char* field : {"readyTime", "coin"})
            if (!stages[s][field].isNumber()) log.report(file.name, path + "." + field, "must be a number");
        if (!stages[s]["createPoint"].isTable()) log.report(file.name, path + ".createPoint", "is no list");
    }
    for (std::size_t w = 1; w <= waveList->length(); ++w) {
        const Value& wave = waves[w];
        const std::string path = "createEnemy[" + std::to_string(w) + "]";
        const std::int64_t stage = wave["stageID"].asInt();
        // With three stages, stageID 4 is reported and the rest of the wave is skipped, because
        // its spawn point can only be judged against the list of its own stage.
        if (stage < 1 || stage > static_cast<std::int64_t>(stageList->length())) {
            log.report(file.name, path + ".stageID", "stage " + wave["stageID"].toString() + " does not exist");
            continue;
        }
        // Stays false when the stage has no createPoint list, so each wave of such a stage is
        // reported in addition to the stage itself.
        bool listed = false;
        if (const morvix::Table* points = stages[stage]["createPoint"].table())
            for (const Value& p : points->arrayPart()) listed = listed || p == wave["createPoint"];
        if (!listed)
            log.report(file.name, path + ".createPoint",
                       "spawn point " + wave["createPoint"].toString() + " is not in stage " + std::to_string(stage) +
                           "'s list");
        const morvix::Table* seq = wave["enemySeq"].table();
        // A missing sequence and an empty one are the same problem; the loop below tests seq again
        // because the check goes on after the report.
        if (!seq || seq->length() == 0) log.report(file.name, path + ".enemySeq", "needs at least one enemy");
        for (std::size_t i = 1; seq && i <= seq->length(); ++i)
            if (!enemies[wave["enemySeq"][i]].isTable())
                log.report(file.name, path + ".enemySeq[" + std::to_string(i) + "]",
                           "enemy key " + wave["enemySeq"][i].toString() + " is not in enemy");
        for (const char* field : {"time", "award"})
            if (!wave[field].isNumber()) log.report(file.name, path + "." + field, "must be a number");
    }
}

void checkBoxes(const DataFile& file, bool luck, const SharedData& shared, ProblemLog& log) {
    const Value& boxes = file.root["box"];
    // A luck level keeps lists of awards in box and stageRandom, not boxes tied to devices, so it
    // has its own checks and returns before the device lookup.
    if (luck) {
        for (const char* field : {"box", "stageRandom", "sparse"})
            if (!file.root[field].isTable()) log.report(file.name, field, "a luck level needs it");
        for (const char* field : {"box", "stageRandom"})
            if (const morvix::Table* list = file.root[field].table())
                for (std::size_t i = 1; i <= list->length(); ++i)
                    checkAward(file, std::string(field) + "[" + std::to_string(i) + "].data",
                               file.root[field][i]["data"], shared, log);
        return;
    }
    // Other levels may do without boxes, so a missing table is no problem here.
    if (!boxes.isTable()) return;
    boxes.table()->forEach([&](const Value& key, const Value& box) {
        const std::string path = "box" + keyPath(key);
        // The device's name in the common table decides what the box's data must look like, so an
        // entry without a device row cannot be checked further.
        const Value& device = shared.common.root["EnvDevice"][box["deviceId"]][box["deviceLevel"]];
        if (!device.isTable()) {
            log.report(file.name, path,
                       "no EnvDevice " + box["deviceId"].toString() + " at level " + box["deviceLevel"].toString());
            return;
        }
        const std::string_view kind = device["name"].asString();
        if (kind != "box" && kind != "waterbox" && kind != "purse" && kind != "zhuqingting") {
            log.report(file.name, path + ".deviceId",
                       "\"" + std::string(kind) + "\" is no box, water box, purse or dragonfly");
            return;
        }
        // A purse keeps a single record with its coins in data, where the other kinds keep a list
        // of awards.
        if (kind == "purse") {
            if (!box["data"]["coin"].isNumber()) log.report(file.name, path + ".data.coin", "a purse needs its coins");
            return;
        }
        const morvix::Table* awards = box["data"].table();
        // Remembers whether an entry with a positive coin count was seen. With coins 50, a trap
        // and coins 30, the third entry is reported; a coin entry with 0 does not count.
        bool paysCoins = false;
        for (std::size_t i = 1; awards != nullptr && i <= awards->length(); ++i) {
            const std::string entry = path + ".data[" + std::to_string(i) + "]";
            const Value& award = box["data"][i];
            checkAward(file, entry, award, shared, log);
            // The opening pays the last of them and would silently drop the others.
            if (award["name"].asString() != "coin" || !(award["num"].asNumber() > 0)) continue;
            if (paysCoins) log.report(file.name, entry, "a second coin entry; a box pays one of them only");
            paysCoins = true;
        }
    });
}

}  // namespace

// The level's row comes first and nothing else is read without it. The two files are then checked
// as far as each could be read. roads is written only when the map's shape is sound; until then it
// keeps what the caller put in.
void checkLevel(const std::string& configDir, const Value& levelId, const Value& row, const SharedData& shared,
                ProblemLog& log, RoadLayout* roads) {
    if (!row.isTable()) {
        log.report(kMainFile, "main" + keyPath(levelId), "is no level row");
        return;
    }
    // Without the common tables every id would look missing and bury the real problem, so checks
    // that look rows up there are left out, here and below.
    if (shared.common.root.isTable()) checkRow(levelId, row, shared, log);
    const std::string id = levelId.toString();
    // Level 12 reads instance_12.json and tollgate_tiled_12.json.
    const DataFile instance = readDataFile(configDir, "instance_" + id + ".json", log);
    const DataFile map = readDataFile(configDir, "tollgate_tiled_" + id + ".json", log);
    if (instance.root.isTable()) {
        // Needs the instance table alone, so it runs even when the common tables could not be
        // read.
        checkWaves(instance, log);
        if (shared.common.root.isTable()) {
            checkRefs(instance, "enemy", "enemyId", "enemyLevel", "Enemy", shared, log);
            checkRefs(instance, "envDevice", "deviceId", "deviceLevel", "EnvDevice", shared, log);
            checkRefs(instance, "tower", "towerId", "towerLevel", "Tower", shared, log);
            checkRefs(instance, "trap", "trapId", "trapLevel", "Trap", shared, log);
            checkBoxes(instance, row["type"].asInt() == kLuckType, shared, log);
            // A stage may have no resourceTrap list; where it has one, each item must exist as a
            // trap at level 1. The list part counts from 0, the printed path from 1.
            if (const morvix::Table* stages = instance.root["stage"].table())
                for (std::size_t s = 1; s <= stages->length(); ++s)
                    if (const morvix::Table* items = instance.root["stage"][s]["resourceTrap"].table())
                        for (std::size_t i = 1; i <= items->length(); ++i)
                            if (!hasRow(shared, "Trap", items->arrayPart()[i - 1]["id"], 1))
                                log.report(instance.name,
                                           "stage[" + std::to_string(s) + "].resourceTrap[" + std::to_string(i) + "]",
                                           "no Trap " + items->arrayPart()[i - 1]["id"].toString() + " at level 1");
        }
    }
    // The map is handed the instance table too, because its objects name entries there by id.
    if (map.root.isTable()) checkTileMap(map, instance, shared, log, static_cast<int>(levelId.asInt()), roads);
    checkLevelValueRanges(instance, map, log);
}

}  // namespace fz::data_check
