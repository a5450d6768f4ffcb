// The battle model over the fixture levels: per-cell tables from the map layers, geometry, luck data, money, the
// item bag, the undo list of builds, the tallies and the cell indexes.
#include "app/game/game_model.h"

#include <gtest/gtest.h>

#include "app/game/battle_fixture.h"
#include "app/game/center/task_center.h"
#include "morvix/table.h"

namespace {

using battle_test::BattleTest;

class GameModelTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        enter();
    }
    int brick(int no) { return model()._brickData[static_cast<std::size_t>(no)]; }
};

TEST_F(GameModelTest, CellTablesFollowTheLayersInTheirOrder) {
    const GameModel& m = model();
    EXPECT_EQ(m._gridNum.width, 6);
    EXPECT_EQ(m._gridNum.height, 5);
    EXPECT_FLOAT_EQ(m._mapSize.width, 576.0f);
    EXPECT_FLOAT_EQ(m._mapOfs.y, (1080.0f - 480.0f) / 2.0f);
    EXPECT_EQ(m._lvEnemyCount, 5);
    EXPECT_EQ(m._lvRemainEnemyCount, 5);
    ASSERT_EQ(m._pathData.size(), 31u);

    struct Cell {
        int no, path, tab, brick;
    };
    const Cell cells[] = {
        {1, 1, -1, SpawnBrick},                                                 // a spawn point on the road
        {2, 1, -1, NarrowBrick}, {3, 1, 3, NormalBrick},                        // a trap place on the road
        {4, 1, 7, NarrowBrick},                                                 // a place of an unknown kind
        {5, 1, 1, NarrowBrick},  {6, 1, -1, SpawnBrick},  {7, -1, 2, NoBrick},  // tower places lay no brick
        {8, -1, 4, NoBrick},     {9, 0, -1, NarrowBrick},                       // a blocked road
        {13, -1, -1, NoBrick},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.no);
        EXPECT_EQ(m._pathData[static_cast<std::size_t>(c.no)], c.path);
        EXPECT_EQ(m._tabData[static_cast<std::size_t>(c.no)], c.tab);
        EXPECT_EQ(brick(c.no), c.brick);
    }
    ASSERT_EQ(m._garnishData.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(m._garnishData[0]["pos"]["x"].asNumber()), 528.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(m._garnishData[0]["pos"]["y"].asNumber()), 300.0f + 432.0f);
    EXPECT_EQ(m._garnishData[0]["id"].asInt(), 11);
}

TEST_F(GameModelTest, RotatingBridgesReserveTheCellsTheyCoverWhenTurned) {
    // Across a row (dir 2): its own cells and, turned, the cells below and above its middle.
    for (const int no : {19, 20, 21, 14, 26}) EXPECT_EQ(brick(no), DeviceCell) << no;
    // Along a column (dir 1): its own cells and the cells left and right of its middle.
    for (const int no : {17, 23, 29, 22, 24}) EXPECT_EQ(brick(no), DeviceCell) << no;
    // Any other device keeps to its own cell.
    EXPECT_EQ(brick(11), DeviceCell);
    EXPECT_EQ(brick(10), NoBrick);
    EXPECT_EQ(brick(12), NoBrick);
}

TEST_F(GameModelTest, ABridgeTurnedAtTheMapsEdgeReservesNoCellOfTheNextRow) {
    // The column bridge moved to the last column: turned, its right end lies beyond the map.
    g_configCenter->_tiledDataHash["envDev"]["objects"][2].set("x", 480.0);
    model().initMapData();
    for (const int no : {18, 24, 30, 23}) EXPECT_EQ(brick(no), DeviceCell) << no;
    EXPECT_EQ(brick(25), NoBrick);
}

TEST_F(GameModelTest, CellValuesReadByNumberAndNothingOffTheMap) {
    const GameModel& m = model();
    struct Case {
        int no, road, mark, brick;
    };
    for (const Case c : {Case{1, 1, -1, SpawnBrick}, Case{3, 1, 3, NormalBrick}, Case{30, -1, -1, NoBrick},
                         Case{0, -1, -1, NoBrick}, Case{31, -1, -1, NoBrick}, Case{-6, -1, -1, NoBrick}}) {
        EXPECT_EQ(m.roadAt(c.no), c.road) << c.no;
        EXPECT_EQ(m.markAt(c.no), c.mark) << c.no;
        EXPECT_EQ(m.brickAt(c.no), c.brick) << c.no;
    }
}

TEST_F(GameModelTest, ATallLuckLevelSitsBelowTheScreenTopAndDrawsItsLuckData) {
    enter(2);
    EXPECT_FLOAT_EQ(model()._mapOfs.y, (1080.0f - 12 * 96.0f) / 2.0f);
    EXPECT_LT(model()._mapOfs.y, 0.0f);
    const morvix::Value& luck = model()._luckConfigData;
    EXPECT_EQ(luck["stageRandom"][1]["time"].asInt(), 3);
    const auto drawn = luck["stageRandom"][2]["time"].asInt();
    EXPECT_TRUE(drawn >= 4 && drawn <= 6) << drawn;
    EXPECT_EQ(luck["box"][1]["id"].asInt(), 1);
    EXPECT_EQ(luck["box"][2]["id"].asInt(), 2);
    EXPECT_EQ(model()._brickThemeIndex, "ST");
}

TEST_F(GameModelTest, MoneyStaysUnreceivedUntilTheFirstIncome) {
    installHud();
    GameModel& m = model();
    EXPECT_EQ(m.getMoney(), -1);
    m.incMoney(0);
    EXPECT_EQ(m.getMoney(), -1);
    EXPECT_TRUE(events().empty());  // the HUD is not touched
    m.incMoney(30);
    m.incMoney(-12);
    EXPECT_EQ(m.getMoney(), 18);
    EXPECT_EQ(events(), (std::vector<std::string>{"setCurMoney 30", "setCurMoney 18"}));
}

TEST_F(GameModelTest, TheBagKeepsItsSlotsAndAwardsFindOrMakeTheirs) {
    installHud();
    GameModel& m = model();
    m.incTrapData({12, 2});
    m.incTrapData({102, 1});
    m.incTrapData({12, -2});
    ASSERT_EQ(m._trap.size(), 2u);
    EXPECT_EQ(m._trap[0].num, 0);  // used up, and still in its slot
    events();

    const morvix::Value none = morvix::Value::newTable();
    none.set("id", 7);
    none.set("num", 0);
    m.addShowAward(none);
    ASSERT_EQ(m._trap.size(), 3u);
    EXPECT_EQ(m._trap[2].id, 7);
    EXPECT_EQ(m._trap[2].num, 0);
    const morvix::Value item = morvix::Value::newTable();
    item.set("id", 102);
    item.set("num", 2);
    m.addShowAward(item);
    const morvix::Value coins = morvix::Value::newTable();
    coins.set("id", 0);
    coins.set("num", 15);
    m.addShowAward(coins);
    EXPECT_EQ(events(), (std::vector<std::string>{"show 102 x2 pos 2", "show 0 x15 pos nil"}));
    EXPECT_EQ(m._trap.size(), 3u);  // the HUD adds what it shows once it has flown in
}

TEST_F(GameModelTest, UndoSkipsBuildsThatAreGoneAndRefundsTheNewestStanding) {
    installHud();
    GameModel& m = model();
    auto* tower = static_cast<Object*>(make("xiaopaota"));
    auto* trap = static_cast<Object*>(make("devourtrap"));
    m.insertNoData(8, "xiaopaota", tower);
    m.insertNoData(3, "devourtrap", trap);
    m.addRevocationBuild(40, 8, tower->_objectId);
    m.addRevocationBuild(GameModel::BagEntry{12, 1}, 3, trap->_objectId);
    m.addAchieveData(5, 1, 1);
    m.insertNoData(3, "devourtrap", nullptr);  // the trap went off and left its cell
    events();

    m.RevocationBuild();
    EXPECT_FALSE(tower->_isLive);
    EXPECT_EQ(m.getMoney(), 40);
    EXPECT_EQ(m._achieveData[51], 0);
    EXPECT_TRUE(m._trap.empty());  // no refund for the trap that is gone
    EXPECT_EQ(events(), (std::vector<std::string>{"setCurMoney 40", "undo hidden"}));
    m.RevocationBuild();
    EXPECT_TRUE(events().empty());
}

TEST_F(GameModelTest, OnLuckLevelsUndoEntriesAgeOutNewestFirstOnePerFrame) {
    GameModel& m = model();
    m.addRevocationBuild(10, 1, 1);
    for (int i = 0; i < 3 * 60; ++i) m.updateRevocationBuild(1.0 / 60.0);
    m.addRevocationBuild(10, 2, 2);
    // 5 s after the first build, both are still there: only the newest entry's window counts.
    for (int i = 0; i < 2 * 60 + 6; ++i) m.updateRevocationBuild(1.0 / 60.0);
    EXPECT_EQ(m._revocationBuildList.size(), 2u);
    int frames = 0;
    while (m._revocationBuildList.size() == 2u && frames < 10 * 60) {
        m.updateRevocationBuild(1.0 / 60.0);
        ++frames;
    }
    EXPECT_NEAR(frames, 3 * 60 - 6, 2);  // the newest went 5 s after it was built
    EXPECT_EQ(m._revocationBuildList[0].objId, 1);
    m.updateRevocationBuild(1.0 / 60.0);
    EXPECT_TRUE(m._revocationBuildList.empty());
}

TEST_F(GameModelTest, TalliesAndCellIndexes) {
    GameModel& m = model();
    m.addAchieveData(5, 1, 1);
    m.addAchieveData(5, 1, 1);
    m.addAchieveData(1, 12, -1);
    EXPECT_EQ(m._achieveData, (std::map<int, int>{{51, 2}, {112, -1}}));

    auto* tower = static_cast<Object*>(make("xiaopaota"));
    auto* trap = static_cast<Object*>(make("devourtrap"));
    m.insertNoData(7, "devourtrap", trap);
    EXPECT_FALSE(m.queryTower(7));
    m.insertNoData(7, "xiaopaota", tower);
    EXPECT_TRUE(m.queryTower(7));
    EXPECT_EQ(m.getNoData(7, "devourtrap"), trap);
    EXPECT_EQ(m.getNoData(8), nullptr);
    m.insertNoSpaceData(7, 1, trap);
    EXPECT_EQ(m.getNoSpaceData(7, 1), trap);
    m.insertNoSpaceData(7, 1, nullptr);
    EXPECT_EQ(m.getNoSpaceData(7, 1), nullptr);

    auto* enemy = static_cast<Object*>(make("zhangyu"));
    m.setEnemyNoData(1, enemy);
    m.setEnemyNoData(2, enemy, 1);
    EXPECT_TRUE(m.queryEnemyByNo(1).empty());
    EXPECT_EQ(m.queryEnemyByNo(2).at(enemy->_objectId), enemy);
    EXPECT_TRUE(m.queryEnemyByNo(30).empty());
}

TEST_F(GameModelTest, OpeningTheLastBoxTellsTheStarTasks) {
    TaskCenter tasks;
    tasks._taskIds = morvix::Value::newTable();
    for (const int type : {TaskCenter::HeroAlive, TaskCenter::AllBoxesOpened, TaskCenter::HpFull}) {
        tasks._taskIds.table()->append(type);
    }
    test::ScopedGlobals starTasks;
    starTasks.set(g_taskCenter, &tasks);
    model()._boxConutNum = 2;
    model().incOpenBox(1);
    model().incOpenBox(2);  // only single openings count
    EXPECT_EQ(tasks._boxXx, 0);
    model().incOpenBox(1);
    EXPECT_EQ(tasks._boxXx, 1);
    EXPECT_EQ(tasks._finishIds, TaskCenter::FinishedSlots{2});
}

}  // namespace
