// The build widgets' placement rules, the facing chooser and the range display on the fixture battle's 6 x 5 grid
// (cells numbered from 1, row by row from the bottom).
#include <gtest/gtest.h>

#include "app/game/center/award_center.h"
#include "app/game/fg_layer.h"
#include "app/game/game_ctrl.h"
#include "app/game/object/roles/test_player.h"
#include "app/ui/hud_fixture.h"
#include "app/ui/wdiget/attack_range_wdiget.h"
#include "app/ui/wdiget/build_tower_wdiget.h"
#include "app/ui/wdiget/build_trap_wdiget.h"
#include "app/ui/wdiget/select_dir_wdiget.h"
#include "engine/scene/sprite.h"
#include "support/scoped_globals.h"

namespace hud_test {
namespace {

constexpr int W = 6;

class BuildWidgets : public HudTest {
protected:
    void mark(std::initializer_list<int> cells, int value) {
        for (const int no : cells) model()._tabData[static_cast<std::size_t>(no)] = value;
    }
    void road(std::initializer_list<int> cells) {
        for (const int no : cells) model()._pathData[static_cast<std::size_t>(no)] = map_cells::kPassableRoad;
    }
    static std::vector<Direction> allowed(const std::array<bool, 5>& facings) {
        std::vector<Direction> dirs;
        for (const Direction dir : {Direction::Right, Direction::Up, Direction::Left, Direction::Down}) {
            if (facings[static_cast<int>(dir)]) dirs.push_back(dir);
        }
        return dirs;
    }
    // The built tower on cell no.
    TurningTower* turningTowerIn(int no) { return dynamic_cast<TurningTower*>(model().getNoData(no, "tower")); }
};

TEST_F(BuildWidgets, EachTowerGoesOnlyOnAFreePlaceOfItsKindThatTheCoinsCover) {
    mark({8}, map_cells::kTowerPlace);
    mark({9, 16}, map_cells::kSpecialPlace);
    model().setMoney(150);
    BuildTowerWdiget normal(kSoundWave);
    BuildTowerWdiget special(kPunch);
    EXPECT_EQ(special._tabIdx, map_cells::kSpecialPlace);
    EXPECT_TRUE(normal.checkCanBuild(8));
    EXPECT_FALSE(normal.checkCanBuild(9));
    EXPECT_TRUE(special.checkCanBuild(9));
    EXPECT_FALSE(special.checkCanBuild(8));
    model().setMoney(149);
    EXPECT_FALSE(special.checkCanBuild(9));
    EXPECT_TRUE(normal.checkCanBuild(8));
}

TEST_F(BuildWidgets, ASpecialTowerThatCouldFaceNowhereIsRefusedBeforeItIsPaid) {
    mark({9, 8, 10, 3, 15}, map_cells::kSpecialPlace);
    model().setMoney(500);
    BuildTowerWdiget special(kPunch);
    EXPECT_FALSE(special.checkCanBuild(9));
    EXPECT_TRUE(special.checkCanBuild(8));  // its left neighbour lies beyond the row's start
}

TEST_F(BuildWidgets, FacingsOfSpecialTowersAndTrapsDoNotWrapRoundARowEnd) {
    // Cell 6 ends row 1; cell 7 starts row 2.
    mark({7, 12}, map_cells::kSpecialPlace);
    EXPECT_EQ(allowed(SelectDirWdiget::calSpeTower(6)),
              (std::vector<Direction>{Direction::Right, Direction::Left, Direction::Down}));
    // A catapult of reach 3 in column 2 looks one cell to its left.
    road({7, 11});
    EXPECT_EQ(allowed(SelectDirWdiget::calTrap(8, 3)), (std::vector<Direction>{Direction::Right, Direction::Left}));
    road({2 * W + 2});
    EXPECT_EQ(allowed(SelectDirWdiget::calTrap(8, 3)),
              (std::vector<Direction>{Direction::Right, Direction::Up, Direction::Left}));
}

TEST_F(BuildWidgets, TheFacingChooserTurnsAndStartsTheTowerAndSwitchesMapTouchesOnWhenDone) {
    mark({9}, map_cells::kSpecialPlace);
    mark({15}, map_cells::kSpecialPlace);  // above: no Up arrow
    model().setMoney(500);
    runActions(1.0f);
    centre().setInter(false);  // as a tutorial step holds them
    auto drag = std::make_unique<BuildTowerWdiget>(kPunch);
    ASSERT_TRUE(model()._gameIsPause);
    runActions(1.0f);
    drag->ghost()->setPosition(screenOf(9) + eng::Vec2{10.0f, 10.0f});
    drag->updateTargetNo();
    drag->remove();
    TurningTower* tower = turningTowerIn(9);
    ASSERT_NE(tower, nullptr);
    ASSERT_NE(tower->selectDirWdiget, nullptr);
    SelectDirWdiget& chooser = *tower->selectDirWdiget;
    EXPECT_EQ(allowed(chooser._canTowardDir),
              (std::vector<Direction>{Direction::Right, Direction::Left, Direction::Down}));
    EXPECT_FALSE(ui()._gameIsCanStart);
    EXPECT_EQ(model().getMoney(), 350);
    // The drop's own start is refused while a facing must be chosen.
    runActions(0.05f);
    EXPECT_TRUE(model()._gameIsPause);

    runActions(1.0f);  // the refused start's menu slide
    chooser.setDirCallback(Direction::Down);
    EXPECT_EQ(tower->getDir(), Direction::Down);
    EXPECT_TRUE(tower->working);
    EXPECT_EQ(tower->selectDirWdiget, nullptr);
    EXPECT_TRUE(ui()._gameIsCanStart);
    EXPECT_FALSE(model()._gameIsPause);
    EXPECT_TRUE(centre()._enableInter) << "on again, though they were off before it opened";
}

TEST_F(BuildWidgets, UndoRefundsTheNewestTower) {
    mark({8}, map_cells::kTowerPlace);
    model().setMoney(200);
    ui().pauseCallback(true);
    runActions(1.0f);
    BuildTowerWdiget drag(kSoundWave);
    drag.ghost()->setPosition(screenOf(8));
    drag.remove();
    EXPECT_EQ(model().getMoney(), 80);
    EXPECT_EQ(towers(), 1);
    model().RevocationBuild();
    EXPECT_EQ(model().getMoney(), 200);
    EXPECT_FALSE(model().queryTower(8));
}

TEST_F(BuildWidgets, TheIceGoesOnStraightRoadAwayFromTheGridsEdgesAndJunctions) {
    // A road along row 3 with trap places on it, and one in the bottom row.
    road({13, 14, 15, 16, 17, 18, 2});
    mark({13, 14, 15, 2}, map_cells::kTrapPlace);
    BuildTrapWdiget ice(BuildTrapWdiget::kIce);
    EXPECT_TRUE(ice.iceRule(14));
    EXPECT_TRUE(ice.iceRule(15));
    EXPECT_FALSE(ice.iceRule(13));  // the row's start: beyond it counts as road, not the previous row's end
    EXPECT_FALSE(ice.iceRule(2));   // the bottom row
    EXPECT_FALSE(ice.iceRule(16));  // no trap place
    road({21});                     // a branch up from cell 15
    EXPECT_FALSE(ice.iceRule(15));
    EXPECT_FALSE(ice.iceRule(14));  // the branch runs along beside it
}

TEST_F(BuildWidgets, RangesAreDrawnToTheReachOfTheKind) {
    morvix::Value wave = morvix::Value::newTable();
    wave.set("id", kSoundWave);
    wave.set("attackRange", 300);
    auto circle = AttackRangeWdiget::show({.showAll = true, .properties = wave});
    ASSERT_NE(circle, nullptr);
    ASSERT_EQ(circle->_rgSp.size(), 1u);
    const eng::Node& picture = *circle->_rgSp.front();
    EXPECT_FLOAT_EQ(picture.getContentSize().width * picture.getScaleX(), 700.0f);

    morvix::Value punch = morvix::Value::newTable();
    punch.set("id", kPunch);
    punch.set("attackRange", 96);
    auto strips = AttackRangeWdiget::show({.showAll = true, .properties = punch});
    EXPECT_EQ(strips->_rgSp.size(), 4u);
    const eng::Node& strip = *strips->_rgSp.front();
    EXPECT_FLOAT_EQ(strip.getContentSize().height * strip.getScaleY(), 2 * model()._gridSize.height);
}

// The "not again while it shows" mark lives on the tower, so a battle left while a range showed leaves no mark on
// the next battle's tower of the same object id.
TEST_F(BuildWidgets, ATappedTowerShowsItsRangeOnceAtATimeAndAgainInTheNextBattle) {
    const auto buildOn8 = [this] {
        _world->eng::Layer::onEnter();
        mark({8}, map_cells::kTowerPlace);
        model().setMoney(200);
        BuildTowerWdiget drag(kSoundWave);
        drag.ghost()->setPosition(screenOf(8));
        drag.remove();
        runActions(1.5f);  // the range shown after the build is gone
    };
    const auto ranges = [this] {
        int shown = 0;
        for (const auto& child : model()._FgLayer->getChildren()) {
            shown += dynamic_cast<AttackRangeWdiget*>(child.get()) != nullptr ? 1 : 0;
        }
        return shown;
    };
    const auto tap = [this] {
        press(screenOf(8));
        release();
    };
    buildOn8();
    ASSERT_EQ(ranges(), 0);
    tap();
    EXPECT_EQ(ranges(), 1);
    runActions(0.5f);
    tap();
    EXPECT_EQ(ranges(), 1);
    runActions(0.6f);
    EXPECT_EQ(ranges(), 0);
    tap();
    EXPECT_EQ(ranges(), 1);

    openBattle();  // left while the range shows
    buildOn8();
    tap();
    EXPECT_EQ(ranges(), 1);
}

TEST_F(BuildWidgets, PotionsAreUsedOnTheHerosCellAndTheTeleporterOnConnectedRoad) {
    AwardCenter awards;
    test::ScopedGlobals usingAwards;
    usingAwards.set(g_awardCenter, &awards);
    model().incTrapData({102, 2});
    model().incTrapData({101, 2});
    road({7, 8, 9, 15, 11});
    model()._player->_posNo = 8;
    ui().pauseCallback(true);
    runActions(1.0f);
    for (const int potion : {102, 101}) {
        BuildTrapWdiget drag(potion);
        EXPECT_EQ(drag._canBuildNos, (std::set<int>{8}));
        drag.ghost()->setPosition(screenOf(8));
        drag.remove();
    }
    // Each potion used takes one from the bag.
    for (const GameModel::BagEntry& entry : model()._trap) {
        if (entry.id == 101 || entry.id == 102) {
            EXPECT_EQ(entry.num, 1) << entry.id;
        }
    }
    BuildTrapWdiget teleporter(BuildTrapWdiget::kTeleporter);
    EXPECT_EQ(teleporter._canBuildNos, (std::set<int>{7, 8, 9, 15}));  // not 11, cut off by cell 10
}

TEST_F(BuildWidgets, ATrapNeedsAFreeTrapPlaceOnItsLayer) {
    mark({8, 9}, map_cells::kTrapPlace);
    BuildTrapWdiget drag(BuildTrapWdiget::kLure);
    EXPECT_TRUE(drag.checkCanBuild(8));
    EXPECT_FALSE(drag.checkCanBuild(10));
    const int layer =
        static_cast<int>(g_configCenter->getTrapData(BuildTrapWdiget::kLure, 1)["properties"]["type"].asNumber());
    model().insertNoSpaceData(9, layer, model()._player);
    EXPECT_FALSE(drag.checkCanBuild(9));
    model().insertNoSpaceData(9, layer, nullptr);
}

}  // namespace
}  // namespace hud_test
