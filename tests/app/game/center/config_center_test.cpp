// The configuration centre over the game's own level data: fresh copies per battle, record building and sharing.
#include "app/game/center/config_center.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/game/config/lang_test_support.h"
#include "morvix/table.h"
#include "support/scratch_path.h"

namespace {

using morvix::Value;

// Each test gets its own ConfigCenter, with the Chinese tables installed before its body runs. A
// test calls startLevel to fill the center, then reads records through the getters or edits the
// center's tables directly, and some call clear or start again to see what survives. Rows count
// from 1 and a missing key reads as nil. A Value holding a table is a handle, so a write through
// one handle shows through every other handle to the same table.
class ConfigCenterTest : public LangTablesTest {
protected:
    void SetUp() override { install(LangConfig::kChinese); }

    // The map name is built from the same number, so level 18 loads with "tollgate_tiled_18" and
    // the two arguments cannot disagree.
    void startLevel(int level) { _center.start(level, "tollgate_tiled_" + std::to_string(level)); }

    ConfigCenter _center;
};

TEST_F(ConfigCenterTest, ABrokenLevelIsRefusedBeforeTheBattle) {
    EXPECT_TRUE(ConfigCenter::levelPassesCheck(1));
    // The broken fixture set stands where the shipped data is looked for.
    const std::filesystem::path dir = test::scratchPath("fz_config_center_broken");
    // Leftovers of an aborted run must go first: a plain std::filesystem::copy fails when a target
    // file already exists.
    std::filesystem::remove_all(dir);
    // Only res is created here; the copy makes the config directory itself, but not its missing
    // parents.
    std::filesystem::create_directories(dir / "res");
    std::filesystem::copy(std::string(FZ_TEST_FIXTURES) + "/levels/broken", dir / "res/config");
    install(LangConfig::kChinese, {dir.string()});
    testing::internal::CaptureStderr();
    const bool passes = ConfigCenter::levelPassesCheck(2);
    const std::string printed = testing::internal::GetCapturedStderr();
    // The result and the printed text are already in locals, so the directory can go before the
    // expectations run.
    std::filesystem::remove_all(dir);
    EXPECT_FALSE(passes);
    // The output has to name the refused level as well as the file, the layer and the reason, so
    // that bad data can be found from the log alone.
    EXPECT_NE(printed.find("level 2 is not played"), std::string::npos) << printed;
    EXPECT_NE(printed.find("tollgate_tiled_2.json: layers.trap: the layer is missing"), std::string::npos) << printed;
}

TEST_F(ConfigCenterTest, EveryBattleStartsFromTheUnchangedModules) {
    startLevel(1);
    // Kept as a plain double: a Value handle could follow later edits of the table, and the
    // comparison after the restart would prove nothing.
    const double firstTime = _center._instanceData["createEnemy"][1]["time"].asNumber();
    // What the battle writes into its copies: a spawn-frame offset, cell lists on map objects, a stone's range.
    _center._instanceData["createEnemy"][1].set("diffFrame", 3);
    _center._tiledDataHash["player"]["objects"][1]["properties"].set("Nos", Value::newTable());
    // The record is a temporary, but its "data" table is shared with later records of the same
    // row. The 99 therefore outlives this statement, and only a new start brings the range back to
    // 1.
    _center.getTrapData(10, 1)["properties"]["data"].set("range", 99);
    _center.clear();

    startLevel(1);
    EXPECT_EQ(_center._instanceData["createEnemy"][1]["time"].asNumber(), firstTime);
    EXPECT_TRUE(_center._instanceData["createEnemy"][1]["diffFrame"].isNil());
    EXPECT_TRUE(_center._tiledDataHash["player"]["objects"][1]["properties"]["Nos"].isNil());
    EXPECT_EQ(_center.getTrapData(10, 1)["properties"]["data"]["range"].asNumber(), 1);
}

TEST_F(ConfigCenterTest, TrapsOfOneRowShareTheirDataWithinABattleOnly) {
    startLevel(18);
    const Value first = _center.getTrapData(10, 1);
    const Value second = _center.getTrapData(10, 1);
    // Tables compare by identity, not content: two records built from the same arguments are
    // unequal, while the "data" inside them is one and the same table.
    EXPECT_NE(first, second);  // a new record per call
    EXPECT_EQ(first["properties"]["data"], second["properties"]["data"]);
    first["properties"]["data"].set("range", 3);
    EXPECT_EQ(second["properties"]["data"]["range"].asNumber(), 3);

    // No clear comes before this second start, so start alone must drop the shared data; otherwise
    // the 3 written above would still be read.
    startLevel(18);
    EXPECT_EQ(_center.getTrapData(10, 1)["properties"]["data"]["range"].asNumber(), 1);
}

// The expected numbers are those of the shipped rows, so a balance change in the data has to be
// repeated here.
TEST_F(ConfigCenterTest, RecordsCarryTheirFieldsAndOnlyTowersAndTrapsAnId) {
    startLevel(1);
    const Value tower = _center.getTowerData(1, 1);
    EXPECT_EQ(tower["properties"]["id"].asInt(), 1);
    EXPECT_EQ(tower["properties"]["name"].asString(), "xiaopaota");
    EXPECT_EQ(tower["properties"]["attack"].asNumber(), 33);
    EXPECT_EQ(tower["skin"]["level"].asInt(), 1);
    EXPECT_TRUE(tower["skin"]["collide"].isTable());

    const Value trap = _center.getTrapData(102, 1);
    EXPECT_EQ(trap["properties"]["id"].asInt(), 102);
    EXPECT_EQ(trap["properties"]["data"]["increment"].asNumber(), 60);
    EXPECT_TRUE(trap["skin"]["collide"].isNil());

    const Value device = _center.getEnvDevData(12, 1);
    // The row was found, as the name below shows; the id is nil because device records do not
    // carry one.
    EXPECT_TRUE(device["properties"]["id"].isNil());
    EXPECT_EQ(device["properties"]["name"].asString(), "throwdevice");
    EXPECT_EQ(device["properties"]["type"].asInt(), 1);

    const Value enemy = _center.getEnemyData(1, 1);
    EXPECT_EQ(enemy["properties"]["run"].asNumber(), 75);
    EXPECT_EQ(enemy["properties"]["hp"].asNumber(), 5);
    EXPECT_EQ(enemy["skin"]["name"].asString(), "jijuxie");
}

TEST_F(ConfigCenterTest, ADressWithoutSizesGivesASkinWithoutThem) {
    startLevel(1);
    // Setting nil takes the field out of row 2. The edit follows startLevel because start fills
    // _commonData anew, and getPlayerData reads it at the time of the call.
    _center._commonData["Player"][2].set("collide", Value());
    _center._commonData["Player"][2].set("theme", Value());
    const Value skin = _center.getPlayerData(2)["skin"];
    EXPECT_EQ(skin["name"].asString(), "zhujue_2");
    EXPECT_TRUE(skin["collide"].isNil());
    EXPECT_TRUE(skin["theme"].isNil());
    // Row 1 was not edited and still has its theme, so the nil above comes from the missing field
    // and not from skins in general.
    EXPECT_TRUE(_center.getPlayerData(1)["skin"]["theme"].isTable());
}

TEST_F(ConfigCenterTest, LookupsThatFindNothingGiveNil) {
    startLevel(80);
    EXPECT_TRUE(_center.getMainData(80).isTable());
    EXPECT_TRUE(_center.getMainData(81).isNil());
    EXPECT_TRUE(_center.getMainData(10006).isNil());
    // Guide lookups can miss on either key: here the first has no entry, while in the next line
    // the first exists (the clear test reads 2, 2) and the second does not.
    EXPECT_TRUE(_center.getNoviceGuideData(4, 1).isNil());
    EXPECT_TRUE(_center.getNoviceGuideData(2, 9).isNil());
    EXPECT_TRUE(_center.getNoviceGuideData(1, 1).isTable());
    EXPECT_EQ(_center.getNoviceGuideConfigData(5)["Level"].asInt(), 22);
    EXPECT_TRUE(_center.getNoviceGuideConfigData(6).isNil());
    EXPECT_TRUE(_center.getIntroduceData(24).isNil());
    EXPECT_EQ(_center.getIntroduceData(20)["name"].asString(), "huoyanta");
}

TEST_F(ConfigCenterTest, ClearKeepsTheLevelListAndTheTutorialTexts) {
    startLevel(2);
    _center.clear();
    // After clear the three battle tables are nil, not empty; a start whose level file is missing
    // leaves an empty table instead.
    EXPECT_TRUE(_center._instanceData.isNil());
    EXPECT_TRUE(_center._tiledDataHash.isNil());
    EXPECT_TRUE(_center._commonData.isNil());
    EXPECT_TRUE(_center.getMainData(2).isTable());
    EXPECT_TRUE(_center.getNoviceGuideData(2, 2).isTable());
}

TEST_F(ConfigCenterTest, TileMapObjectsReadTheirPropertiesByName) {
    startLevel(22);
    EXPECT_EQ(_center._tiledData["width"].asInt(), 20);
    EXPECT_EQ(_center._tiledData["tilewidth"].asInt(), 96);
    for (const char* layer : {"road", "tab", "garnish", "createPoint", "envDev", "award", "tower", "trap", "player"})
        EXPECT_TRUE(_center._tiledDataHash[layer]["objects"].isTable()) << layer;
    EXPECT_EQ(_center._tiledDataHash["createPoint"]["objects"][1]["properties"]["pointId"].asInt(), 1);
    // Objects are taken by their order in the layer, so the switch must stay first and the bridge
    // second in the map. The link itself goes by object id: the switch's tiledTarget equals the
    // bridge's id.
    const Value switchObject = _center._tiledDataHash["envDev"]["objects"][1];
    const Value bridgeObject = _center._tiledDataHash["envDev"]["objects"][2];
    EXPECT_EQ(switchObject["properties"]["tiledTarget"], bridgeObject["id"]);
}

TEST_F(ConfigCenterTest, LuckRecordsAreFreshCopies) {
    startLevel(8);
    const Value luck = _center.getLuckConfigData();
    // These stop the test at once, since the steps below index into the tables.
    ASSERT_TRUE(luck["box"].isTable());
    ASSERT_TRUE(luck["stageRandom"].isTable());
    ASSERT_TRUE(luck["sparse"].isTable());
    EXPECT_NE(luck["box"], _center._instanceData["box"]);
    // The write goes into a row inside the list, so the copy has to be deep: a copy of the outer
    // list alone would share row 1, and the id would appear in the center's table.
    luck["box"][1].set("id", 1);
    EXPECT_TRUE(_center._instanceData["box"][1]["id"].isNil());
}

TEST_F(ConfigCenterTest, AMissingLevelLeavesEmptyTablesAndRowsGiveEmptyRecords) {
    // Capture starts before startLevel because the missing file is reported during start and the
    // missing tower row only by the getter; both messages land in one text.
    testing::internal::CaptureStderr();
    startLevel(999);
    const Value tower = _center.getTowerData(55, 1);
    const std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("res/config/instance_999.json"), std::string::npos);
    EXPECT_NE(out.find("Tower row 55 level 1"), std::string::npos);
    EXPECT_TRUE(_center._instanceData.isTable());
    EXPECT_TRUE(tower["properties"]["name"].isNil());
    // The id is filled from the argument, so it is present even though no row supplied a name.
    EXPECT_EQ(tower["properties"]["id"].asInt(), 55);
}

}  // namespace
