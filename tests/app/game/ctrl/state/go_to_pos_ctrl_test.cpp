// The hero's walk on fixture level 1: the walk and its arrival, the trail, a new tap while walking, and the danger
// warning with its freeze and re-arming.
#include "app/game/ctrl/state/go_to_pos_ctrl.h"

#include <gtest/gtest.h>

#include "app/game/ctrl/state/walk_battle.h"
#include "app/game/game_layer.h"

namespace walk_test {
namespace {

class GoToPosTest : public WalkBattleTest {
protected:
    // The hero at the start of a straight road of `length` cells, with nothing frozen.
    int placeHeroOnRun(int length) {
        const std::optional<int> start = roadRun(length);
        EXPECT_TRUE(start.has_value());
        hero()._node->setPosition(centre(*start));
        return *start;
    }
    void tap(const eng::Vec2& to) {
        Value data = Value::newTable();
        data.set("destination", point(to));
        data.set("moveType", "run");
        post(hero(), "goToPos", "GoToPosCtrl", data);
    }
    GoToPosCtrl* walk() { return job<GoToPosCtrl>(hero()); }
};

TEST_F(GoToPosTest, TheHeroWalksToTheTappedPointAndStandsThere) {
    const int start = placeHeroOnRun(4);
    const eng::Vec2 to = centre(neighbour(start, 3, 0));
    const std::string jobBefore = status(hero(), StatusSlot::curJob);
    tap(to);
    frames(1);
    GoToPosCtrl* w = walk();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(status(hero(), StatusSlot::curJob), "goToPos");
    EXPECT_EQ(status(hero(), StatusSlot::curBehaviourState), "run");
    // Half a cell apart along three cells from the hero's own point on, the destination left bare.
    EXPECT_EQ(w->_footprintSps.size(), 6u);
    std::shared_ptr<eng::Node> trail = w->_footprintNode;
    EXPECT_EQ(trail->getParent(), model()._gameLayer);
    for (int i = 0; i < 60 * 20 && walk() != nullptr; ++i) frames(1);
    EXPECT_EQ(walk(), nullptr);
    EXPECT_EQ(hero().getPosition(), to);
    EXPECT_EQ(status(hero(), StatusSlot::curBehaviourState), "breath");
    EXPECT_EQ(status(hero(), StatusSlot::curJob), jobBefore);
    EXPECT_EQ(trail->getParent(), nullptr);
}

TEST_F(GoToPosTest, TappingTheSameDestinationDoesNothingAndAnotherReplans) {
    const int start = placeHeroOnRun(5);
    tap(centre(neighbour(start, 2, 0)));
    frames(1);
    GoToPosCtrl* w = walk();
    ASSERT_NE(w, nullptr);
    const std::size_t prints = w->_footprintSps.size();
    tap(centre(neighbour(start, 2, 0)) + eng::Vec2{0.1f, -0.1f});
    frames(1);
    EXPECT_EQ(walk(), w);
    EXPECT_EQ(*w->_destination, centre(neighbour(start, 2, 0)));
    tap(centre(neighbour(start, 4, 0)));
    frames(1);
    EXPECT_EQ(walk(), w);
    EXPECT_EQ(*w->_destination, centre(neighbour(start, 4, 0)));
    EXPECT_EQ(w->_path.back(), centre(neighbour(start, 4, 0)));
    EXPECT_GT(w->_footprintSps.size(), prints);
}

TEST_F(GoToPosTest, AnUnreachableDestinationEndsTheWalkAtOnce) {
    placeHeroOnRun(1);
    const std::string jobBefore = status(hero(), StatusSlot::curJob);
    int blocked = 0;
    for (int no = 1; no <= model().cellCount() && blocked == 0; ++no) {
        if (!road(no)) blocked = no;
    }
    tap(centre(blocked));
    frames(2);
    EXPECT_EQ(walk(), nullptr);
    EXPECT_EQ(status(hero(), StatusSlot::curJob), jobBefore);
}

// On level 2, whose one column the tests turn into a straight road of 12 cells.
class WarnTest : public GoToPosTest {
protected:
    // A tap from the column's first cell to its cell `cells - 1`, with an enemy standing in its cell `enemyAt`.
    void dangerousTap(int cells, int enemyAt) {
        enterAndStart(2);
        const std::vector<int> column = roadColumn();
        hero()._node->setPosition(centre(column[0]));
        spawn(6, 1, column[static_cast<std::size_t>(enemyAt)]);
        tap(centre(column[static_cast<std::size_t>(cells - 1)]));
        frames(1);
    }
};

TEST_F(WarnTest, OnlyALongPathRunningIntoAnEnemyWarns) {
    struct Case {
        int cells;
        int enemyAt;
        bool warns;
    };
    for (const Case c : {Case{9, 3, true}, Case{9, 4, true}, Case{7, 3, false}, Case{9, 0, false}, Case{9, 5, false}}) {
        dangerousTap(c.cells, c.enemyAt);
        EXPECT_EQ(model()._fdWarnState == 1, c.warns) << c.cells << " cells, enemy at " << c.enemyAt;
        EXPECT_EQ(model()._gameIsPause, c.warns) << c.cells << " cells, enemy at " << c.enemyAt;
    }
}

TEST_F(WarnTest, TheWarningFreezesTheBattleForTwoSecondsAndReArmsAfterFive) {
    dangerousTap(9, 2);
    ASSERT_EQ(model()._fdWarnState, 1);
    const eng::Vec2 at = hero().getPosition();
    frames(115);
    EXPECT_TRUE(model()._gameIsPause);
    EXPECT_EQ(hero().getPosition(), at);
    frames(10);
    EXPECT_FALSE(model()._gameIsPause);
    EXPECT_EQ(model()._fdWarnState, 0);
    // A second dangerous tap inside the five seconds walks without a warning.
    tap(centre(cellOf(at)));
    frames(1);
    EXPECT_FALSE(model()._gameIsPause);
    EXPECT_FALSE(model()._fdWarn);
    frames(60 * 3);
    EXPECT_TRUE(model()._fdWarn);
}

}  // namespace
}  // namespace walk_test
