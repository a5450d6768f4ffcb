// The devices of the shipped levels as a player meets them: the drawbridge switch of level 22, the springs of
// level 1 and the water box of level 5. The hero walks as a tap on the road sends it.
#include <gtest/gtest.h>

#include <cmath>

#include "app/game/center/path_finding_center.h"
#include "app/game/object/environment_device/draw_bridge.h"
#include "app/game/object/environment_device/water_box.h"
#include "device_battle.h"
#include "engine/ui/widget.h"

namespace device_test {
namespace {

class ShippedLevelsTest : public DeviceBattleTest {
protected:
    // The shipped data alone: the fixture levels would stand in for levels 1 and 2.
    void SetUp() override {
        DeviceBattleTest::SetUp();
        install(LangConfig::kChinese, {FZ_SOURCE_DIR});
    }
    void walkTo(int no) {
        const eng::Vec2 at = g_supFunction->getCenterPointByNo(no);
        Value data = Value::newTable();
        data.set("destination", point(at));
        data.set("moveType", "run");
        hero()._logicCtrl->addWaitStatus(createStateData("goToPos", "GoToPosCtrl", data));
        for (int i = 0; i < 600 && hero()._posNo != no; ++i) frames(1);
        seconds(0.5);  // to the cell's centre, and idle again
    }
    static float routeLength(int from, int to) {
        PathFinding::Path path;
        if (!g_pathFinding->getPathByNo(from, to, path)) return 0.0f;
        float length = 0.0f;
        for (std::size_t i = 1; i < path.size(); ++i) {
            length += std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
        }
        return length;
    }
    template <class Device>
    static Device* deviceAt(int no, const char* name) {
        return dynamic_cast<Device*>(g_gameModel->getNoData(no, name));
    }
};

TEST_F(ShippedLevelsTest, OnLevel22TheHeroOnTheSwitchLowersTheDrawbridgeAndTheShortRoadOpens) {
    enterLevel(22);
    // The top row: the switch at 8, the bridge over 9 to 11 and the road going on at 12; the hero starts below it.
    DrawBridge* bridge = deviceAt<DrawBridge>(cell(10, 11), "drawbridge");
    ASSERT_NE(bridge, nullptr);
    EXPECT_FALSE(bridge->_isOpen);
    EXPECT_FALSE(road(cell(10, 11)));
    const float around = routeLength(cell(8, 11), cell(12, 11));
    walkTo(cell(8, 11));
    seconds(2.0);
    EXPECT_TRUE(bridge->_isOpen);
    EXPECT_TRUE(road(cell(9, 11)) && road(cell(10, 11)) && road(cell(11, 11)));
    EXPECT_LT(routeLength(cell(8, 11), cell(12, 11)), around / 2.0f);
}

TEST_F(ShippedLevelsTest, OnLevel1AnEnemyOnASpringIsThrownToTheSpringsTarget) {
    enterLevel(1);
    const int spring = cell(16, 5);
    ASSERT_NE(g_gameModel->getNoData(spring, "throwdevice"), nullptr);
    NorEnemy& crab = spawn(1, 2, spring);
    seconds(0.3);
    EXPECT_EQ(job(crab), "catapult");
    for (int i = 0; i < 180 && job(crab) == "catapult"; ++i) frames(1);
    EXPECT_EQ(crab._posNo, 157);  // where it lands, on the long road above
}

TEST_F(ShippedLevelsTest, OnLevel5TheWaterBoxIsHauledAshoreAndItsAwardsAreReleased) {
    enterLevel(5);
    installHud();
    WaterBox* box = deviceAt<WaterBox>(cell(13, 10), "waterbox");
    ASSERT_NE(box, nullptr);
    walkTo(cell(12, 9));
    frames(1);
    EXPECT_TRUE(box->_isLight);
    box->openCallback(nullptr, eng::ui::TouchEventType::ENDED);  // the tap on its button
    events();
    seconds(3.0);  // 2 s of hauling and the opening
    EXPECT_TRUE(box->_isFinish);
    std::vector<std::string> shown;
    for (const std::string& event : events()) {
        if (event.starts_with("show ")) shown.push_back(event.substr(0, event.find(" pos")));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"show 2 x2", "show 0 x50"}));
    EXPECT_EQ(model()._boxOpenNum, 1);
}

}  // namespace
}  // namespace device_test
