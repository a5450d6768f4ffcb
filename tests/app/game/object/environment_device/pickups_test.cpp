// The award pickups: the box's stand and release, the water box's reach and haul, the purse and the dragonfly.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/game/center/award_center.h"
#include "app/game/center/player_interaction_center.h"
#include "app/game/object/environment_device/box.h"
#include "app/game/object/environment_device/purse.h"
#include "app/game/object/environment_device/water_box.h"
#include "app/game/object/environment_device/zhu_qing_ting.h"
#include "device_battle.h"
#include "engine/ui/widget.h"

namespace device_test {
namespace {

constexpr int kHere = cell(12, 9);

class PickupsTest : public DeviceBattleTest {
protected:
    static Value entry(const char* name, int id, int num) {
        Value e = Value::newTable();
        e.set("name", name);
        e.set("id", id);
        e.set("num", num);
        return e;
    }
    Box& box(std::initializer_list<Value> awards) {
        Value made = record(kBox, {kHere});
        Value list = Value::newTable();
        for (const Value& award : awards) list.table()->append(award);
        made.set("award", list);
        return lay<Box>(made);
    }
    std::vector<std::string> shown() {
        std::vector<std::string> lines;
        for (const std::string& event : events()) {
            if (event.starts_with("show ")) lines.push_back(event.substr(0, event.find(" pos")));
        }
        return lines;
    }
};

TEST_F(PickupsTest, TheTimeStoodOnABoxAddsUpAndItsItemsShowBeforeTheLaterCoins) {
    installHud();
    Box& chest = box({entry("coin", 0, 10), entry("gluefloor", 1, 2), entry("coin", 0, 30), entry("pinsfloor", 2, 1)});
    const int opened = model()._boxOpenNum;
    standHeroOn(kHere);
    seconds(1.0);
    standHeroOn(cell(11, 9));
    seconds(1.0);
    EXPECT_FALSE(chest._isFinish);
    standHeroOn(kHere);
    seconds(0.6);
    EXPECT_TRUE(chest._isFinish);
    events();
    seconds(0.8);
    EXPECT_EQ(model()._boxOpenNum, opened + 1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"show 1 x2", "show 2 x1", "show 0 x30"}));
}

TEST_F(PickupsTest, AnOpenedBoxReleasesItsObjectsOneAfterAnotherAndSkipsATakenTrapPlace) {
    Box& chest = box({});
    // Bound records as the battle director hands them over: the map object's cells and place with the row.
    const auto bound = [](Value made, int no) {
        made.set("tiledData", record(kBox, {no})["tiledData"]);
        made.set("pos", point(g_supFunction->getCenterPointByNo(no)));
        return made;
    };
    chest._toTowerData = {bound(g_configCenter->getTowerData(1, 1), cell(9, 8))};
    chest._toTowerXPlaceData = {record(kBox, {cell(10, 8)})};
    chest._toEnvData = {record(kPurse, {cell(13, 9)}), record(kDragonfly, {cell(14, 9)})};
    const Value freeTrap = bound(g_configCenter->getTrapData(12, 1), cell(13, 8));
    const Value takenTrap = bound(g_configCenter->getTrapData(12, 1), cell(14, 8));
    chest._toTrapData = {freeTrap, takenTrap};
    // The player built something on that layer of the second trap's cell meanwhile.
    Object& built = *dynamic_cast<Object*>(make("devourtrap"));
    model().insertNoSpaceData(cell(14, 8), static_cast<int>(takenTrap["properties"]["type"].asInt()), &built);
    const int firstId = g_objectCenter->_nextObjectId;
    const int traps = g_objectCenter->liveCount(PoolId::trap);
    standHeroOn(kHere);
    seconds(2.4);  // 1.5 s to open and 0.8 s of the opening
    // Made in order, tower first, each by its class through the registry.
    const auto made = [firstId](PoolId pool) {
        std::vector<int> ids;
        for (const auto& [item, object] : g_objectCenter->pool(pool).pair_iter()) {
            if (object->_objectId >= firstId) ids.push_back(object->_objectId);
        }
        return ids;
    };
    ASSERT_EQ(made(PoolId::tower).size(), 1u);
    ASSERT_EQ(made(PoolId::trap).size(), 1u);
    EXPECT_LT(made(PoolId::tower)[0], made(PoolId::trap)[0]);
    EXPECT_EQ(g_objectCenter->liveCount(PoolId::trap), traps + 1);
    EXPECT_EQ(model()._tabData[static_cast<std::size_t>(cell(9, 8))], 2);
    EXPECT_EQ(model()._tabData[static_cast<std::size_t>(cell(10, 8))], 4);
    EXPECT_NE(model().getNoData(cell(13, 9), "purse"), nullptr);
    EXPECT_NE(model().getNoData(cell(14, 9), "zhuqingting"), nullptr);
    // The tower, the special place, the two devices and the trap each grow 0.04 s after the one before.
    EXPECT_FLOAT_EQ(chest._buildTime, 5 * OpeningBox::kBuildDt);
    seconds(0.9);
    EXPECT_EQ(model().getNoData(kHere, "box"), nullptr);
}

TEST_F(PickupsTest, ABoxFlyingInCannotBeOpened) {
    Box& chest = box({});
    chest.runFlyAction();
    standHeroOn(kHere);
    frames(30);
    EXPECT_EQ(chest._elapse, 0.0);
    seconds(1.0);
    EXPECT_GT(chest._elapse, 0.0);
}

TEST_F(PickupsTest, AWaterBoxRefusesATapOutOfReachAndIsHauledInFromWithinIt) {
    installHud();
    Value made = record(kWaterBox, {cell(13, 9)}, {{"cd", 2}, {"scale", 0.45}});
    made.set("award", Value::newTable());
    WaterBox& box = lay<WaterBox>(made);
    box._range = 300.0;  // the reach of the shipped levels; the fixture's level table has no row for this level
    standHeroOn(cell(8, 3));
    box.openCallback(nullptr, eng::ui::TouchEventType::ENDED);
    frames(2);
    EXPECT_FALSE(box._isTrigger);

    standHeroOn(kHere);
    ctrl().UIPause();
    box.openCallback(nullptr, eng::ui::TouchEventType::ENDED);
    EXPECT_FALSE(model()._gameIsPause);
    frames(2);
    EXPECT_EQ(hero().getStatus(StatusSlot::curBehaviourState).asString(), "la");
    EXPECT_TRUE(box._isTrigger);
    const eng::Vec2 from = box.getPosition();
    seconds(1.0);
    EXPECT_LT(box.getPosition().x, from.x);
    // Thrown into the air: the haul stops, and the time hauled is kept.
    hero()._spaceZ.ground = false;
    frames(1);
    EXPECT_FALSE(box._isTrigger);
    const double hauled = box._elapse;
    EXPECT_GT(hauled, 0.9);
    hero()._spaceZ.ground = true;
    box.triggerBox();
    seconds(1.2);
    EXPECT_TRUE(box._isFinish);
    EXPECT_EQ(model()._waterBoxList.count(box._objectId), 0u);
}

TEST_F(PickupsTest, APurseGivesItsCoinsAndADragonflyItsSpeedUpToTheHeroSteppingOnThem) {
    Value purseRecord = record(kPurse, {kHere});
    Value award = Value::newTable();
    award.set("coin", 7);
    purseRecord.set("award", award);
    lay<Purse>(purseRecord);
    lay<ZhuQingTing>(record(kDragonfly, {cell(13, 9)}));
    model().setMoney(100);
    standHeroOn(kHere);
    frames(1);
    EXPECT_EQ(model().getMoney(), 107);
    EXPECT_EQ(model().getNoData(kHere, "purse"), nullptr);
    standHeroOn(cell(13, 9));
    frames(2);
    const Control* speedUp = hero()._logicCtrl->_runningStateSet[fsmTables().stateNameToInfo.findSlot("speedUp")];
    EXPECT_NE(speedUp, nullptr);
}

}  // namespace
}  // namespace device_test
