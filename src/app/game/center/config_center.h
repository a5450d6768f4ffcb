// The level data of the running battle: private copies of the data modules taken when a battle starts, and the
// per-object configuration records ({properties, skin}) from which battle objects are made.
#pragma once

#include <string>
#include <string_view>

#include "morvix/value.h"

class ConfigCenter {
public:
    // Data modules under the resource root.
    static constexpr std::string_view kConfigDir = "res/config/";
    static constexpr std::string_view kImageListModule = "res/config/images_list";
    static constexpr std::string_view kCommonModule = "res/config/common";
    static constexpr std::string_view kMainModule = "res/config/main";
    static constexpr std::string_view kInstancePrefix = "res/config/instance_";

    /* BATTLE LIFE */
    // Takes fresh deep copies of the modules for the level the battle model is about to play: the image list, the
    // level's instance table, the tile map named tileMapName ("tollgate_tiled_" + level id), the layer index, the
    // object tables, the level list and the tutorial texts of the build language. A missing or broken module prints
    // one line naming it and leaves an empty table in its place.
    void start(int tollgateId, std::string_view tileMapName);
    // Drops the level data; the level list and the tutorial texts stay until the next start.
    void clear();
    // Whether the level's data passes the data check, asked before a battle starts it: a level that fails prints
    // the check's lines and is not played, so its broken data never reaches the battle.
    static bool levelPassesCheck(int tollgateId);

    /* CONFIGURATION RECORDS: a new {properties, skin} record per call; nested values are the battle copy's own */
    morvix::Value getPlayerData(int dressId) const;
    morvix::Value getEnemyData(int id, int level) const;
    morvix::Value getTowerData(int id, int level) const;
    morvix::Value getTrapData(int id, int level) const;
    // Device records carry no id.
    morvix::Value getEnvDevData(int id, int level) const;

    /* ROWS: the row itself, or nil when there is none */
    morvix::Value getIntroduceData(int id) const;
    morvix::Value getMainData(int levelId) const;
    // The step of the tutorial table "Lv" + level.
    morvix::Value getNoviceGuideData(int level, int step) const;
    morvix::Value getNoviceGuideConfigData(int guideId) const;
    // A new record {box, stageRandom, sparse}, each a deep copy of the instance table's field.
    morvix::Value getLuckConfigData() const;

    /* TILE MAPS */
    // Tiled exports list an object's custom properties as {name, type, value} entries; the battle reads them by
    // name, so each object's list is replaced by a record name -> value, in place (an empty one where it has none).
    static void indexTiledProperties(const morvix::Value& map);

    /* FIELDS read in place by the battle (nil until the first start) */
    morvix::Value _imageList;
    morvix::Value _instanceData;
    morvix::Value _tiledData;
    morvix::Value _tiledDataHash;  // layer name -> layer
    morvix::Value _commonData;
    morvix::Value _mainData;
    morvix::Value _noviceGuide;

private:
    // The row of an object table by id and level, or nil with a printed line naming the table, id and level.
    const morvix::Value& objectRow(std::string_view table, int id, int level) const;
};

// The application's configuration centre; created at start-up as the last application singleton.
inline ConfigCenter* g_configCenter = nullptr;
