// The switchable bridges and the belt: the drawbridge's collapse and sweep, the flex bridge's drop, the rotating
// bridge's carry and puzzle, and the belt's carry.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/game/center/path_finding_center.h"
#include "app/game/object/environment_device/conveyor.h"
#include "app/game/object/environment_device/draw_bridge.h"
#include "app/game/object/environment_device/flex_bridge.h"
#include "app/game/object/environment_device/rotate_bridge1.h"
#include "device_battle.h"

namespace device_test {
namespace {

// Column 11, rows 5 to 7: water between the top road and the bottom road.
const std::vector<int> kColumn = {cell(11, 5), cell(11, 6), cell(11, 7)};

class BridgesTest : public DeviceBattleTest {
protected:
    static bool allRoad(const std::vector<int>& cells, bool open) {
        return std::ranges::all_of(cells, [open](int no) { return road(no) == open; });
    }
};

TEST_F(BridgesTest, ADrawbridgeCollapsesAwayFromTheHeroAndSweepsItsEnemiesOffTheFarEnd) {
    struct Case {
        int heroCell;
        bool intoBase;  // the bridge extends upwards: its base is the bottom end
        float sweptTo;  // bridge lengths from the centre, up positive
    };
    for (const Case& c : {Case{cell(11, 3), false, 0.7f}, Case{cell(11, 9), true, -0.7f}}) {
        enterLevel(3);
        standHeroOn(c.heroCell);
        DrawBridge& bridge = lay<DrawBridge>(record(kDrawBridge, kColumn, {{"dir", 2}}));
        EXPECT_TRUE(allRoad(kColumn, true));
        NorEnemy& crab = spawn(1, 2, kColumn[1]);
        frames(1);
        bridge.startChange();
        EXPECT_TRUE(allRoad(kColumn, false));
        EXPECT_EQ(bridge._isFollow, c.intoBase);
        frames(14);
        EXPECT_TRUE(bridge._isBusy);
        EXPECT_TRUE(bridge._isOpen);  // the tutorial sees the change only once it is done
        frames(2);
        EXPECT_FALSE(bridge._isBusy);
        EXPECT_FALSE(bridge._isOpen);
        EXPECT_NEAR(crab.getPosition().y, bridge._pos.y + c.sweptTo * 3 * 96.0f, 6.0f) << c.heroCell;
        // The next change comes out of the end it went into.
        bridge.startChange();
        EXPECT_TRUE(allRoad(kColumn, true));
        const eng::Vec2 expected = bridge._targetPos[c.intoBase ? 0 : 2];
        EXPECT_EQ(bridge._startPos, expected);
        frames(16);
        EXPECT_TRUE(bridge._isOpen);
    }
}

TEST_F(BridgesTest, ADrawbridgeLaidInStartsBlockedAndExtendsFromItsBase) {
    DrawBridge& bridge = lay<DrawBridge>(record(kDrawBridge, kColumn, {{"dir", 2}, {"isOpen", 0}}));
    EXPECT_TRUE(allRoad(kColumn, false));
    bridge.startChange();
    EXPECT_EQ(bridge._startPos, bridge._targetPos.front());
    EXPECT_TRUE(allRoad(kColumn, true));
}

TEST_F(BridgesTest, AFlexBridgeDropsTheEnemiesOnItAndIsBlockedForTwoSeconds) {
    const std::vector<int> cells = {cell(12, 9), cell(13, 9), cell(14, 9)};
    FlexBridge& bridge = lay<FlexBridge>(record(kFlexBridge, cells, {{"dir", 2}}));
    NorEnemy& first = spawn(1, 2, cells[1]);
    NorEnemy& second = spawn(1, 2, cells[2]);
    const int firstId = first._objectId;
    const int secondId = second._objectId;
    frames(1);
    bridge.startChange();
    EXPECT_TRUE(allRoad(cells, false));
    frames(2);
    EXPECT_EQ(job(first), "devour");
    EXPECT_EQ(job(second), "devour");
    seconds(1.9);
    EXPECT_TRUE(allRoad(cells, false));
    seconds(0.2);
    EXPECT_TRUE(allRoad(cells, true));
    seconds(3.0);  // the fall is lethal after 1.5 s, and the body goes after its death
    EXPECT_FALSE(enemyLives(firstId));
    EXPECT_FALSE(enemyLives(secondId));
    EXPECT_TRUE(hero()._hasLive);
}

TEST_F(BridgesTest, ARotatingBridgeCarriesItsEnemiesAndPuzzlesThemUnlessTheHeroIsInLine) {
    struct Case {
        int heroCell;
        bool puzzled;
    };
    for (const Case& c : {Case{cell(11, 9), true}, Case{cell(8, 6), false}}) {
        enterLevel(3);
        standHeroOn(c.heroCell);
        RotateBridge1& bridge = lay<RotateBridge1>(record(kRotateBridge, kColumn, {{"dir", 1}}));
        EXPECT_TRUE(road(cell(11, 7)));
        EXPECT_FALSE(road(cell(12, 6)));
        NorEnemy& crab = spawn(1, 2, cell(11, 7));
        frames(1);
        bridge.startChange();
        EXPECT_EQ(bridge._curDir, 2);
        EXPECT_TRUE(road(cell(12, 6)));
        EXPECT_FALSE(road(cell(11, 7)));
        seconds(0.7);
        EXPECT_FALSE(bridge._isBusy);
        // Carried a quarter turn clockwise: from above the centre to its right.
        EXPECT_NEAR(crab.getPosition().x, bridge._pos.x + 96.0f, 20.0f);
        EXPECT_NEAR(crab.getPosition().y, bridge._pos.y, 20.0f);
        EXPECT_EQ(job(crab) == "yiWening", c.puzzled) << c.heroCell;
    }
}

TEST_F(BridgesTest, ARotatingBridgeAtTheMapsSidePuzzlesNoOneInTheRowBelow) {
    // Turned upright at column 2 with the hero to its right, the far cell would lie beyond the left edge; the
    // last cell of the row below is not it.
    const int wrapped = cell(20, 4);
    g_gameModel->setRoadAt(wrapped, 1);
    RotateBridge1& bridge =
        lay<RotateBridge1>(record(kRotateBridge, {cell(1, 5), cell(2, 5), cell(3, 5)}, {{"dir", 2}}));
    NorEnemy& crab = spawn(1, 2, wrapped);
    frames(1);
    bridge.startChange();
    seconds(0.7);
    EXPECT_FALSE(bridge._isBusy);
    EXPECT_NE(job(crab), "yiWening");
}

TEST_F(BridgesTest, ARotatingBridgeAtTheMapsEdgeLeavesTheRowBelowAlone) {
    // Upright in column 1, turned flat it would reach past the left edge into the last cell of the row below.
    const int wrapped = cell(20, 4);
    g_pathFinding->setNodeInfByNo(wrapped, true);
    RotateBridge1& bridge =
        lay<RotateBridge1>(record(kRotateBridge, {cell(1, 4), cell(1, 5), cell(1, 6)}, {{"dir", 1}}));
    EXPECT_TRUE(road(wrapped));
    bridge.startChange();
    EXPECT_TRUE(road(cell(2, 5)));
    seconds(0.7);
    bridge.startChange();
    EXPECT_TRUE(road(wrapped));
}

TEST_F(BridgesTest, ABeltCarriesTheGroundedHeroOnlyWhileItRuns) {
    // Row 8 has no road: the belt is walkable all the same.
    const std::vector<int> cells = {cell(10, 8), cell(11, 8), cell(12, 8)};
    Conveyor& belt = lay<Conveyor>(record(kConveyor, cells, {{"dir", 1}, {"isOpen", 0}}));
    EXPECT_TRUE(std::ranges::all_of(cells, road));
    standHeroOn(cells[0]);
    const float start = hero().getPosition().x;
    frames(10);
    EXPECT_EQ(hero().getPosition().x, start);
    belt.startChange();
    hero()._spaceZ.ground = false;
    frames(10);
    EXPECT_EQ(hero().getPosition().x, start);
    hero()._spaceZ.ground = true;
    frames(30);
    const float carried = hero().getPosition().x;
    EXPECT_NEAR(carried - start, 120.0f * 29.0f / 60.0f, 8.0f);
    belt.startChange();
    frames(10);
    EXPECT_NEAR(hero().getPosition().x, carried, 3.0f);
}

TEST_F(BridgesTest, ABeltTakesOnlyTheLiveEnemiesOnTheGround) {
    const std::vector<int> cells = {cell(10, 8), cell(11, 8), cell(12, 8)};
    Conveyor& belt = lay<Conveyor>(record(kConveyor, cells, {{"dir", 1}, {"isOpen", 0}}));
    NorEnemy& walking = spawn(1, 2, cells[0]);
    NorEnemy& airborne = spawn(1, 2, cells[1]);
    NorEnemy& dying = spawn(1, 2, cells[2]);
    frames(1);
    airborne._spaceZ.ground = false;
    dying.die();
    belt.startChange();
    frames(2);
    const auto onBelt = [](const Object& enemy) {
        return enemy._logicCtrl->_runningStateSet[fsmTables().stateNameToInfo.findSlot("inConveyorFloor")] != nullptr;
    };
    EXPECT_TRUE(onBelt(walking));
    EXPECT_FALSE(onBelt(airborne));
    EXPECT_FALSE(onBelt(dying));
}

}  // namespace
}  // namespace device_test
