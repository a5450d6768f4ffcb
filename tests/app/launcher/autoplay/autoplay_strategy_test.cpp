// The strategies' choices on small views: where the hero flees, which tower goes where, what waits for a touch
// first and when a switch is visited again; how the casual player and the builder differ from the strong one; the
// idle strategy does nothing but start.
#include "app/launcher/autoplay/autoplay_strategy.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/launcher/autoplay/casual_strategy.h"
#include "app/launcher/autoplay/reference_strategy.h"

namespace {

// A 10 x 3 grid of 100-unit cells whose bottom row (cells 1 to 10) is road; the rows above are build land.
BattleView corridor(int hero, std::vector<int> enemies) {
    BattleView view;
    view.width = 10;
    view.cellCount = 30;
    view.cellSize = 100.0f;
    view.road.assign(31, 0);
    for (int no = 1; no <= 10; ++no) view.road[static_cast<std::size_t>(no)] = 1;
    view.heroCell = hero;
    view.enemyCells = std::move(enemies);
    view.money = 0;
    return view;
}

TEST(ReferenceStrategy, TheHeroWalksToTheFarEndOfTheRoadFromAnEnemyInReach) {
    struct Case {
        int hero;
        std::vector<int> enemies;
        int target;  // 0: stays
        std::vector<int> hazards = {};
    };
    const std::vector<Case> cases = {
        {4, {2}, 10},      // runs away from the enemy
        {7, {10}, 1},      // the other way
        {6, {1}, 0},       // out of reach: no need to move
        {6, {4, 9}, 0},    // nowhere safer than where it is: it never runs past an enemy
        {4, {2}, 7, {8}},  // stops short of a whirlpool rather than walking into it
    };
    for (const Case& c : cases) {
        ReferenceStrategy strategy;
        BattleView view = corridor(c.hero, c.enemies);
        view.hazards = c.hazards;
        const Intent intent = strategy.decide(view);
        if (c.target == 0) {
            EXPECT_EQ(intent.kind, Intent::Kind::none) << c.hero;
        } else {
            EXPECT_EQ(intent.kind, Intent::Kind::walkTo) << c.hero;
            EXPECT_EQ(intent.cell, c.target) << c.hero;
        }
    }
}

TEST(ReferenceStrategy, TheCheapestAffordableTowerGoesWhereItCoversMostRoadNearTheHero) {
    BattleView view = corridor(1, {});
    view.money = 160;
    view.towers = {{.slot = 1, .cost = 100, .range = 150.0f},
                   {.slot = 2, .cost = 150, .range = 150.0f},
                   {.slot = 3, .cost = 200, .range = 150.0f},
                   {.slot = 4, .cost = 120, .range = 150.0f, .special = true}};
    // Above the road farther on, above the hero, and a row higher above the hero, out of reach of the road.
    view.freeTowerPlaces = {17, 12, 22};
    ReferenceStrategy strategy;
    const Intent intent = strategy.decide(view);
    EXPECT_EQ(intent.kind, Intent::Kind::buildTower);
    EXPECT_EQ(intent.slot, 1);
    EXPECT_EQ(intent.cell, 12);
    view.money = 99;
    EXPECT_EQ(strategy.decide(view).kind, Intent::Kind::none);
}

TEST(ReferenceStrategy, AFacingChooserAndTheStartButtonAreAnsweredBeforeAnythingElse) {
    BattleView view = corridor(4, {2});
    view.startButton = eng::Vec2{100.0f, 50.0f};
    view.facingArrows = {{300.0f, 70.0f}, {500.0f, 70.0f}};
    ReferenceStrategy strategy;
    Intent intent = strategy.decide(view);
    EXPECT_EQ(intent.kind, Intent::Kind::tap);
    EXPECT_EQ(intent.point.x, 300.0f);
    // A catapult is turned towards the hero.
    view.facingCatapult = true;
    view.heroOnScreen = {480.0f, 60.0f};
    EXPECT_EQ(strategy.decide(view).point.x, 500.0f);
    view.facingArrows.clear();
    intent = strategy.decide(view);
    EXPECT_EQ(intent.kind, Intent::Kind::tap);
    EXPECT_EQ(intent.point.x, 100.0f);
}

TEST(ReferenceStrategy, EnemiesLongCutOffFromTheHeroSendItBackOntoTheSwitch) {
    // The road is cut at cell 5: the enemy on cell 9 cannot reach the hero, who stands on the switch at cell 2.
    BattleView view = corridor(2, {9});
    view.road[5] = 0;
    view.walkGoals = {2};
    ReferenceStrategy strategy;
    EXPECT_EQ(strategy.decide(view).kind, Intent::Kind::none);
    view.time = ReferenceStrategy::kStalemate + 1.0;
    Intent intent = strategy.decide(view);
    ASSERT_EQ(intent.kind, Intent::Kind::walkTo);
    EXPECT_NE(intent.cell, 2);
    view.heroCell = intent.cell;
    intent = strategy.decide(view);
    EXPECT_EQ(intent.kind, Intent::Kind::walkTo);
    EXPECT_EQ(intent.cell, 2);
}

TEST(CasualStrategy, BuildsTheCheapestTowerOnThePlaceNearestTheHero) {
    BattleView view = corridor(1, {});
    view.money = 160;
    view.towers = {{.slot = 1, .cost = 150, .range = 150.0f},
                   {.slot = 2, .cost = 100, .range = 150.0f},
                   {.slot = 3, .cost = 80, .range = 150.0f, .special = true}};
    // A row above the hero beats the place above the road farther on, which the strong player would take.
    view.freeTowerPlaces = {17, 21};
    CasualStrategy strategy;
    Intent intent = strategy.decide(view);
    EXPECT_EQ(intent.kind, Intent::Kind::buildTower);
    EXPECT_EQ(intent.slot, 2);
    EXPECT_EQ(intent.cell, 21);
    // The place took nothing: the next build goes to the next nearest.
    intent = strategy.decide(view);
    EXPECT_EQ(intent.cell, 17);
}

// The same moments of a battle for each player: who walks the hero, who builds, who takes the bomb and the items.
TEST(AutoplayStrategy, TheCasualPlayerAndTheBuilderPlayLessThanTheStrongOne) {
    struct Case {
        const char* what;
        int hero;
        std::vector<int> enemies;
        bool stocked;  // a build, an item and the bomb on offer
        Intent::Kind strong, casual, builder;
    };
    using K = Intent::Kind;
    const std::vector<Case> cases = {
        {"enemy two steps away", 4, {2}, false, K::walkTo, K::walkTo, K::none},
        {"enemy three steps away", 5, {2}, false, K::walkTo, K::none, K::none},
        {"enemy far, tower and item on offer", 9, {2}, true, K::buildTower, K::buildTower, K::buildTower},
        {"enemy adjacent, bomb on offer", 4, {3}, true, K::tap, K::walkTo, K::tap},
    };
    for (const Case& c : cases) {
        BattleView view = corridor(c.hero, c.enemies);
        if (c.stocked) {
            view.money = 100;
            view.towers = {{.slot = 1, .cost = 100, .range = 150.0f}};
            view.freeTowerPlaces = {18};
            view.items = {{.slot = 1, .num = 2}};
            view.trapPlaces = {7};
            view.bombButton = eng::Vec2{1800.0f, 100.0f};
        }
        for (const auto& [style, expected] : {std::pair{AutoplayStyle::strong, c.strong},
                                              {AutoplayStyle::casual, c.casual},
                                              {AutoplayStyle::builder, c.builder}}) {
            EXPECT_EQ(AutoplayStrategy::create(style)->decide(view).kind, expected)
                << c.what << ", style " << static_cast<int>(style);
        }
    }
}

TEST(IdleStrategy, OnlyStartsTheBattle) {
    BattleView view = corridor(4, {3});
    view.money = 1000;
    view.towers = {{.slot = 1, .cost = 100, .range = 150.0f}};
    view.freeTowerPlaces = {14};
    IdleStrategy idle;
    EXPECT_EQ(idle.decide(view).kind, Intent::Kind::none);
    view.startButton = eng::Vec2{100.0f, 50.0f};
    EXPECT_EQ(idle.decide(view).kind, Intent::Kind::tap);
}

}  // namespace
