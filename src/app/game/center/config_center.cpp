/*
 * Gates, loads and serves the level data of a battle. levelPassesCheck needs no loaded data and is
 * meant to run first; start then fills the fields with copies, and the getters look rows up in
 * them and wrap object rows into records of their own. Tables are shared by handle, so records,
 * the layer index and the fields can refer to the same nested tables, and a write through one
 * shows in the others.
 */
#include "app/game/center/config_center.h"

#include <filesystem>
#include <initializer_list>
#include <sstream>

#include "app/data_check/data_check.h"
#include "app/game/config/lang_config.h"
#include "morvix/data_module.h"
#include "morvix/log.h"
#include "morvix/table.h"
#include "morvix/table_functions.h"

namespace {

using morvix::Value;

// A deep copy of the module, or an empty table with a printed line when the module is missing or broken.
Value copyModule(std::string_view name) {
    // The deep copy keeps the battle's own writes, such as the property records put into the tile
    // map, out of the module that was loaded.
    const Value module = morvix::loadDataModule(name);
    if (!module.isTable()) {
        morvix::logf("ConfigCenter: %.*s.json is missing or broken; the battle goes on without it",
                     static_cast<int>(name.size()), name.data());
        return Value::newTable();
    }
    return morvix::copy(module);
}

// Copies the listed fields of row into record; absent fields stay absent and tables are shared, not copied.
void copyFields(const Value& record, const Value& row, std::initializer_list<const char*> fields) {
    // The record is a handle to a table, which is why set works through a const reference.
    // Skipping nil keeps a missing field missing instead of storing an empty entry.
    for (const char* field : fields) {
        const Value& v = row[field];
        if (!v.isNil()) record.set(field, v);
    }
}

// Builds both halves from one row. A field named in both lists, such as name or level, is written
// into each, so either half can be read alone.
Value makeRecord(const Value& row, std::initializer_list<const char*> properties,
                 std::initializer_list<const char*> skin) {
    Value record = Value::newTable();
    Value props = Value::newTable();
    Value skinRecord = Value::newTable();
    copyFields(props, row, properties);
    copyFields(skinRecord, row, skin);
    record.set("properties", props);
    record.set("skin", skinRecord);
    return record;
}

}  // namespace

/* BATTLE LIFE */

bool ConfigCenter::levelPassesCheck(int tollgateId) {
    const std::optional<std::string> mainFile = morvix::resolveDataPath(std::string(kMainModule) + ".json");
    if (!mainFile) {
        morvix::logf("%.*s.json: missing; level %d is not played", static_cast<int>(kMainModule.size()),
                     kMainModule.data(), tollgateId);
        return false;
    }
    std::ostringstream problems;
    // The check gets the folder in which the main module was found and writes its findings into
    // the stream, which is printed only when the count is above zero.
    const int count =
        fz::LevelDataCheck(std::filesystem::path(*mainFile).parent_path().string(), problems).check(tollgateId);
    if (count > 0) morvix::logf("level %d is not played, its data is broken:\n%s", tollgateId, problems.str().c_str());
    return count == 0;
}

void ConfigCenter::start(int tollgateId, std::string_view tileMapName) {
    _imageList = copyModule(kImageListModule);
    _instanceData = copyModule(std::string(kInstancePrefix) + std::to_string(tollgateId));
    _tiledData = copyModule(std::string(kConfigDir) + std::string(tileMapName));
    // The layers filed by name below are the map's own tables, not copies, so the property records
    // made here are also seen through _tiledDataHash. When two layers share a name, the later one
    // takes the entry.
    indexTiledProperties(_tiledData);
    _tiledDataHash = Value::newTable();
    if (const morvix::Table* layers = _tiledData["layers"].table()) {
        for (const Value& layer : layers->arrayPart()) {
            if (layer["name"].isString()) _tiledDataHash.set(layer["name"], layer);
        }
    }
    _commonData = copyModule(kCommonModule);
    _mainData = copyModule(kMainModule);
    // Without a language configuration, or without a guide table in it, the tutorial lookups work
    // on an empty table.
    const Value guide = g_langConfig ? g_langConfig->Novice_guide_config : Value();
    _noviceGuide = guide.isTable() ? morvix::copy(guide) : Value::newTable();
}

void ConfigCenter::clear() {
    _imageList = Value();
    _instanceData = Value();
    _tiledData = Value();
    _tiledDataHash = Value();
    _commonData = Value();
}

/* CONFIGURATION RECORDS */

const Value& ConfigCenter::objectRow(std::string_view table, int id, int level) const {
    const Value key(table);
    const Value& byId = _commonData[key][id];
    // Level 0 stands for a table that has no levels: Player 3 at level 0 reads Player[3], while
    // Enemy 3 at level 2 reads Enemy[3][2].
    const Value& row = level > 0 ? byId[level] : byId;
    if (!row.isTable()) {
        morvix::logf("ConfigCenter: %.*s.json has no %.*s row %d level %d", static_cast<int>(kCommonModule.size()),
                     kCommonModule.data(), static_cast<int>(table.size()), table.data(), id, level);
    }
    // A row that was found lives inside _commonData, so the reference must not be kept across the
    // next start or clear.
    return row;
}

Value ConfigCenter::getPlayerData(int dressId) const {
    return makeRecord(objectRow("Player", dressId, 0), {"name", "run", "hp"}, {"name", "collide", "theme"});
}

Value ConfigCenter::getEnemyData(int id, int level) const {
    return makeRecord(objectRow("Enemy", id, level), {"name", "level", "walk", "run", "attack", "hp"},
                      {"name", "level", "collide", "theme"});
}

Value ConfigCenter::getTowerData(int id, int level) const {
    Value record =
        makeRecord(objectRow("Tower", id, level), {"name", "level", "attack", "attackCd", "attackRange", "cost"},
                   {"name", "level", "collide", "theme"});
    // The id goes into the properties table just made for this record, so the shared row stays
    // unchanged.
    record["properties"].set("id", id);
    return record;
}

Value ConfigCenter::getTrapData(int id, int level) const {
    Value record = makeRecord(objectRow("Trap", id, level), {"name", "level", "data", "type"}, {"name", "level"});
    record["properties"].set("id", id);
    return record;
}

Value ConfigCenter::getEnvDevData(int id, int level) const {
    return makeRecord(objectRow("EnvDevice", id, level), {"name", "level", "data", "type"}, {"name", "level"});
}

/* ROWS */

Value ConfigCenter::getIntroduceData(int id) const {
    return _commonData["Introduce"][id];
}

Value ConfigCenter::getMainData(int levelId) const {
    return _mainData["main"][levelId];
}

Value ConfigCenter::getNoviceGuideData(int level, int step) const {
    // Level 3, step 2 reads the entry 2 of the table "Lv3".
    return _noviceGuide["Lv" + std::to_string(level)][step];
}

Value ConfigCenter::getNoviceGuideConfigData(int guideId) const {
    return _noviceGuide["config"][guideId];
}

Value ConfigCenter::getLuckConfigData() const {
    Value record = Value::newTable();
    // Deep copies let the holder count entries down and remove them, as the luck drops do with
    // their configuration, while _instanceData keeps the full lists.
    for (const char* field : {"box", "stageRandom", "sparse"}) record.set(field, morvix::copy(_instanceData[field]));
    return record;
}

/* TILE MAPS */

void ConfigCenter::indexTiledProperties(const Value& map) {
    const morvix::Table* layers = map["layers"].table();
    if (!layers) return;
    for (const Value& layer : layers->arrayPart()) {
        const morvix::Table* objects = layer["objects"].table();
        if (!objects) continue;
        for (const Value& object : objects->arrayPart()) {
            // A broken map is the data check's to report; what cannot carry a record is left as it is.
            if (!object.isTable()) continue;
            const Value list = object["properties"];
            const morvix::Table* entries = list.table();
            // A record keyed by names has an array length of 0, so a second pass over the same map
            // changes nothing. An empty list passes the same test and serves as an empty record.
            if (entries && entries->length() == 0) continue;  // already a record
            Value record = Value::newTable();
            if (!entries) {
                // Tiled leaves the list out when there is none; the battle still writes cell lists into it.
                object.set("properties", record);
                continue;
            }
            for (const Value& entry : entries->arrayPart()) {
                // The list [{name: "hp", value: 5}] becomes {hp: 5}. An entry without a string
                // name is dropped, and of two entries with one name the later value stays.
                if (entry["name"].isString()) record.set(entry["name"], entry["value"]);
            }
            object.set("properties", record);
        }
    }
}
