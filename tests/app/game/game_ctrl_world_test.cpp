// World building from the fixture level's layers, and the end of a battle: win, loss, the one revival.
#include <gtest/gtest.h>

#include "app/game/battle_fixture.h"
#include "app/game/center/object_center.h"
#include "app/game/game_ctrl.h"
#include "app/game/other/fsm_table.h"

namespace {

using battle_test::FakeBox;
using battle_test::FakeObject;
using morvix::Value;

// Every test begins in a started battle. Expectations name cells instead of pixel positions, which
// cellOf() works out from the records.
class WorldTest : public battle_test::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        enterAndStart();
    }
    // The objects of a pool that are of a kind, in creation order.
    template <class T>
    std::vector<T*> objects(PoolId pool) {
        std::vector<T*> found;
        for (auto [item, object] : g_objectCenter->pool(pool).pair_iter()) {
            // A pool mixes kinds, boxes and devices for example, so the cast picks out the wanted
            // ones and keeps their order.
            if (auto* of = dynamic_cast<T*>(object.get())) found.push_back(of);
        }
        return found;
    }
    static int cellOf(const Value& record) {
        const eng::Vec2 pos{static_cast<float>(record["pos"]["x"].asNumber()),
                            static_cast<float>(record["pos"]["y"].asNumber())};
        return g_supFunction->getNoByPoint(pos);
    }
    static std::vector<int> cells(const std::vector<Value>& records) {
        std::vector<int> found;
        for (const Value& r : records) found.push_back(cellOf(r));
        return found;
    }
};

TEST_F(WorldTest, BoxesOfTheStartHoldTheirSealedObjectsSortedByCell) {
    // Box 1 (no stage) and box 3 (stage 1) stand from the start, without the fly-in; box 2 waits for stage 2.
    const auto boxes = objects<FakeBox>(PoolId::envdec);
    ASSERT_EQ(boxes.size(), 2u);
    FakeBox& first = *boxes[0];
    EXPECT_EQ(first._args["tiledData"]["id"].asInt(), 1);
    EXPECT_EQ(boxes[1]->_args["tiledData"]["id"].asInt(), 3);
    // Script tables count from 1, so this is the first award, while the vectors below count from
    // 0.
    EXPECT_EQ(first._args["award"][1]["num"].asInt(), 5);
    EXPECT_NE(first._args["award"], g_configCenter->_instanceData["box"][1]["data"]);  // a copy
    EXPECT_EQ(cells(first._toTowerData), (std::vector<int>{7, 12}));
    EXPECT_EQ(first._toTowerData[0]["properties"]["name"].asString(), "xiaopaota");
    EXPECT_EQ(cells(first._toTrapData), (std::vector<int>{10}));
    EXPECT_EQ(first._toTowerPlaceData.size(), 1u);  // the sealed object of type 6 is dropped
    EXPECT_TRUE(first._toEnvData.empty());
    EXPECT_TRUE(events().empty());  // no fly-in

    // Preparing stage 1 makes nothing again.
    const int before = g_objectCenter->_nextObjectId;
    ctrl().createAwardByStage(1);
    EXPECT_EQ(g_objectCenter->_nextObjectId, before);
}

TEST_F(WorldTest, AStageReleasesItsBoxesFlyingInAndDropsObjectsSealedInEarlierBoxes) {
    const std::size_t sealedInFirst = objects<FakeBox>(PoolId::envdec)[0]->_toTowerData.size();
    events();
    ctrl().createAwardByStage(2);
    const auto boxes = objects<FakeBox>(PoolId::envdec);
    // Boxes 1 and 3 were made at the start, so box 2 comes third in creation order and is found at
    // index 2.
    ASSERT_EQ(boxes.size(), 3u);
    FakeBox& second = *boxes[2];
    EXPECT_EQ(second._args["tiledData"]["id"].asInt(), 2);
    EXPECT_EQ(cells(second._toTowerData), (std::vector<int>{15}));
    // Unlike the boxes of the start, a box released by a later stage notes a fly-in under its own
    // object id.
    EXPECT_EQ(events(), (std::vector<std::string>{"fly " + std::to_string(second._objectId)}));
    // The first box keeps what it was given: releasing another box neither takes objects from it
    // nor adds any.
    EXPECT_EQ(boxes[0]->_toTowerData.size(), sealedInFirst);
}

TEST_F(WorldTest, OnlyDevicesAndAwardsLearnTheirMapIdAndCells) {
    const auto towers = objects<FakeObject>(PoolId::tower);
    ASSERT_EQ(towers.size(), 1u);
    // A key that was never set reads as nil, so these two lines show that nothing was written into
    // the tower's record.
    EXPECT_TRUE(towers[0]->_args["tiledData"]["tiledID"].isNil());
    EXPECT_TRUE(towers[0]->_args["tiledData"]["Nos"].isNil());
    EXPECT_EQ(cellOf(towers[0]->_args), 8);
    EXPECT_EQ(objects<FakeObject>(PoolId::trap).size(), 1u);

    // Devices come after the boxes in the pool: the three of the device layer.
    const auto envdec = objects<Object>(PoolId::envdec);
    // Two boxes from the start and three devices make five, so index 2 is the first device.
    ASSERT_EQ(envdec.size(), 5u);
    const Value& bridge = static_cast<FakeObject*>(envdec[2])->_args["tiledData"];
    EXPECT_FALSE(bridge["tiledID"].isNil());
    ASSERT_EQ(bridge["Nos"].length(), 3u);
    EXPECT_EQ(bridge["Nos"][1].asInt(), 19);
    // The record's map properties are the map's own record, not a copy.
    EXPECT_EQ(bridge, g_configCenter->_tiledDataHash["envDev"]["objects"][1]["properties"]);

    EXPECT_NE(model()._player, nullptr);
    EXPECT_EQ(static_cast<battle_test::FakeHero*>(model()._player)->_args["properties"]["name"].asString(),
              g_configCenter->getPlayerData(1)["properties"]["name"].asString());
}

TEST_F(WorldTest, AWinShowsTheResultASecondLaterAndOnlyTheFirstDecisionCounts) {
    installHud();
    ctrl().gameWin();
    // This second decision must be ignored. Otherwise the result would turn to lost, and the
    // revival would be offered and used up, which the last check rules out.
    ctrl().gameOver();
    EXPECT_EQ(ctrl().result(), GameCtrl::Result::won);
    // Nothing may show after 0.9 seconds; 0.2 more passes the one-second delay.
    runActions(0.9f);
    EXPECT_TRUE(events().empty());
    runActions(0.2f);
    EXPECT_EQ(events(), (std::vector<std::string>{"gameEnd won"}));
    EXPECT_EQ(model()._rebornUseTime, 1);
}

TEST_F(WorldTest, TheFirstDeathOffersTheRevivalAtOnceAndTheSecondLosesASecondLater) {
    battle_test::FakeHud& hud = installHud();
    ctrl().gameOver();
    EXPECT_EQ(events(), (std::vector<std::string>{"showReborn"}));
    // The offer itself uses up the revival, before the player has answered.
    EXPECT_EQ(model()._rebornUseTime, 0);
    // The battle already counts as lost while the offer is open.
    EXPECT_EQ(ctrl().result(), GameCtrl::Result::lost);
    hud.ok();
    // Accepting only queues a job for the hero. No frame runs here to carry it out, so the test
    // clears the finish flag itself below.
    const std::vector<StateData>& posted = static_cast<battle_test::FakeHero*>(model()._player)->_runner._waitQueue;
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(fsmTables().stateNameToInfo.stateName(posted[0].stateName), "reborn");
    EXPECT_EQ(posted[0].className->key(), "RebornCtrl");
    // The revival controller makes the battle undecided again.
    ctrl()._gameIsFinish = false;
    EXPECT_EQ(ctrl().result(), GameCtrl::Result::running);
    // No revival is left, so this death makes no offer and goes to the delayed result.
    ctrl().gameOver();
    EXPECT_TRUE(events().empty());
    runActions(1.05f);
    EXPECT_EQ(events(), (std::vector<std::string>{"gameEnd lost"}));
}

TEST_F(WorldTest, DecliningTheRevivalLosesAtOnce) {
    battle_test::FakeHud& hud = installHud();
    ctrl().gameOver();
    events();
    hud.close();
    // No actions are run between the refusal and this check, so the result comes without the
    // one-second delay of the other endings.
    EXPECT_EQ(events(), (std::vector<std::string>{"gameEnd lost"}));
}

TEST_F(WorldTest, LeavingTheBattleLeavesNoObjectBehindAndTheNextStartsAfresh) {
    std::vector<std::string>& seen = battle_test::g_journal.events;
    // Emptied first, so the two counts below cover only what leaving the battle does.
    seen.clear();
    ctrl().exitGame();
    EXPECT_EQ(g_gameModel, nullptr);
    EXPECT_EQ(g_gameCtrl, nullptr);
    EXPECT_EQ(g_objectCenter, nullptr);
    // Every object made at the start was cleared and destroyed.
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](const std::string& e) { return e.rfind("destroy", 0) == 0; }),
              std::count_if(seen.begin(), seen.end(), [](const std::string& e) { return e.rfind("clear", 0) == 0; }));
    // Equal counts would also hold if nothing had been noted at all. This asks for at least 16
    // events, a clear and a destroy for each of eight objects.
    EXPECT_GE(seen.size(), 2u * 8u);

    enterAndStart();
    EXPECT_EQ(model()._gamePauseCount, 0);
    EXPECT_DOUBLE_EQ(model()._gameTime, 0.0);
    // Ids begin at 1 again, so the new battle does not carry on the numbering of the one just
    // left.
    EXPECT_EQ(objects<FakeBox>(PoolId::envdec)[0]->_objectId, 1);
}

}  // namespace
