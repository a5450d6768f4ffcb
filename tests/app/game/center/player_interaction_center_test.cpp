// The battle's touch centre driven through the world layer's touches: drags out of the tower bar onto allowed and
// refused cells, short drags, one touch that drags an item and a tower, road taps and map scrolls.
#include "app/game/center/player_interaction_center.h"

#include <gtest/gtest.h>

#include "app/game/center/novice_guide_center.h"
#include "app/game/game_layer.h"
#include "app/game/other/fsm_table.h"
#include "app/ui/hud_fixture.h"
#include "app/ui/wdiget/build_tower_wdiget.h"
#include "app/ui/wdiget/build_trap_wdiget.h"
#include "engine/scene/sprite.h"

namespace hud_test {
namespace {

class TouchCentre : public HudTest {
protected:
    static constexpr int kPlace = 8;  // column 2 of row 2

    void SetUp() override {
        HudTest::SetUp();
        model()._tabData[kPlace] = map_cells::kTowerPlace;
        model().setMoney(200);
        events();
    }
    // The HUD's menu slide ends, so that its start button takes requests again.
    void settle() { runActions(1.0f); }
    // The states posted to the hero since the last call.
    std::vector<std::string> heroStates() {
        std::vector<StateData>& posted = static_cast<battle_test::FakeHero*>(model()._player)->_runner._waitQueue;
        std::vector<std::string> names;
        for (const StateData& packet : posted) {
            names.emplace_back(fsmTables().stateNameToInfo.stateName(packet.stateName));
        }
        posted.clear();
        return names;
    }
};

TEST_F(TouchCentre, ADragFromTheTowerBarBuildsOnAnAllowedCellAndGivesTheBattleBack) {
    press(towerSlot(1));
    move(towerSlot(1) + eng::Vec2{0.0f, 40.0f});
    EXPECT_TRUE(model()._gameIsPause);
    move(fingerFor(kPlace));
    settle();
    release();
    EXPECT_EQ(towers(), 1);
    EXPECT_EQ(model().getMoney(), 80);
    EXPECT_TRUE(model().queryTower(kPlace));
    EXPECT_TRUE(model()._gameIsPause);
    runActions(0.05f);
    EXPECT_FALSE(model()._gameIsPause);
}

TEST_F(TouchCentre, ARefusedCellBuildsNothingAndTakesNoCoins) {
    for (const int cell : {kPlace + 1, kPlace}) {
        SCOPED_TRACE(cell);
        if (cell == kPlace) model().setMoney(119);  // short of the cost
        drag(towerSlot(1), fingerFor(cell));
        EXPECT_EQ(towers(), 0);
        EXPECT_EQ(model().getMoney(), cell == kPlace ? 119 : 200);
    }
}

TEST_F(TouchCentre, TenPointsStartNoDragElevenDo) {
    press(towerSlot(1));
    move(towerSlot(1) + eng::Vec2{10.0f, -10.0f});
    EXPECT_EQ(centre()._buildTowerWdiget, nullptr);
    move(towerSlot(1) + eng::Vec2{11.0f, 0.0f});
    EXPECT_NE(centre()._buildTowerWdiget, nullptr);
    release();
    EXPECT_EQ(centre()._buildTowerWdiget, nullptr);
    EXPECT_EQ(centre()._towerId, std::nullopt);
}

TEST_F(TouchCentre, ATouchThatDragsAnItemAndATowerDropsTheItemAndTheNextTouchDropsTheTower) {
    // The first item slot laid over the first tower slot, so that one touch arms both.
    model().incTrapData({BuildTrapWdiget::kLure, 1});
    eng::Node& item = *ui()._rootwidget->seekByName("item_icon_1");
    item.setPosition(item.getParent()->convertToNodeSpace(towerSlot(1)));
    press(towerSlot(1));
    move(towerSlot(1) + eng::Vec2{0.0f, 40.0f});
    ASSERT_NE(centre()._buildTrapWdiget, nullptr);
    ASSERT_NE(centre()._buildTowerWdiget, nullptr);
    move(fingerFor(kPlace));
    release();
    EXPECT_EQ(centre()._buildTrapWdiget, nullptr);
    ASSERT_NE(centre()._buildTowerWdiget, nullptr) << "the tower waits for the next touch";
    EXPECT_EQ(towers(), 0);

    // The next touch begins on the open map; its moves carry the tower's ghost and its end builds it.
    press(screenOf(1));
    move(fingerFor(kPlace) + eng::Vec2{20.0f, 0.0f});
    const eng::Vec2 carried = fingerFor(kPlace) + eng::Vec2{20.0f, PlayerInteractionCenter::kTouchOffsetY};
    EXPECT_EQ(centre()._buildTowerWdiget->ghost()->getPosition(), carried);
    release();
    EXPECT_EQ(centre()._buildTowerWdiget, nullptr);
    EXPECT_EQ(towers(), 1);
    EXPECT_TRUE(model().queryTower(kPlace));
    EXPECT_EQ(model().getMoney(), 80);
}

TEST_F(TouchCentre, ARoadTapSendsTheHeroToTheCellOrToTheRoadJustAboveIt) {
    // The first level's lesson binds the hero until it lets it run.
    g_noviceGuideCenter->_playerBehaviourStatus = 0;
    model()._pathData[9] = map_cells::kPassableRoad;
    press(screenOf(9));
    release();
    EXPECT_EQ(heroStates(), std::vector<std::string>{"goToPos"});
    // Not road itself, with road one cell up: the probe 60 points above finds it.
    model()._pathData[9] = -1;
    model()._pathData[9 + 6] = map_cells::kPassableRoad;
    press(screenOf(9) + eng::Vec2{0.0f, 10.0f});
    release();
    EXPECT_EQ(heroStates(), std::vector<std::string>{"goToPos"});
    press(screenOf(3));
    release();
    EXPECT_TRUE(heroStates().empty());
}

TEST_F(TouchCentre, ScrollsStayWithinTheMapAndShortOnesPutTheMapBack) {
    model()._mapSize = {2400.0f, 1080.0f};
    centre()._isLockTouchMove = false;
    const eng::Vec2 start{960.0f, 540.0f};
    drag(start, start + eng::Vec2{300.0f, 0.0f});
    EXPECT_EQ(model()._originPoint.x, 0.0f);
    drag(start, start + eng::Vec2{-1000.0f, 50.0f});
    EXPECT_EQ(model()._originPoint, (eng::Vec2{-480.0f, 0.0f}));
    EXPECT_EQ(model()._gameLayer->getPosition(), model()._originPoint);
    EXPECT_EQ(model()._bgUILayer->getPosition(), (eng::Vec2{480.0f, 0.0f}));
    // Sixteen points do not count as moved: the map goes back where taps are tested.
    press(start);
    move(start + eng::Vec2{16.0f, 0.0f});
    EXPECT_EQ(model()._gameLayer->getPosition().x, -464.0f);
    release();
    EXPECT_EQ(model()._gameLayer->getPosition(), model()._originPoint);
}

TEST_F(TouchCentre, NarrowMapsNeverScrollAndClampTakesTheUpperBoundOfAnEmptyRange) {
    EXPECT_TRUE(centre()._isLockTouchMove);
    EXPECT_EQ(PlayerInteractionCenter::clamp({5.0f, -5.0f}, 0.0f, -10.0f, 0.0f, 3.0f), (eng::Vec2{-10.0f, 0.0f}));
}

}  // namespace
}  // namespace hud_test
