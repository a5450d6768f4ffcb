// The luck drops on the fixture luck level with a seeded random source: section timing, the pool's use-up, stage
// drops by chance, and baskets collected once, whether they fall low, land or are tapped.
#include "app/game/center/luck_center.h"

#include <gtest/gtest.h>

#include "app/app_random.h"
#include "app/game/battle_fixture.h"
#include "app/game/center/rungame_center.h"
#include "engine/action/action_manager.h"
#include "engine/core/director.h"
#include "morvix/json_reader.h"

namespace {

using morvix::Value;

class LuckCenterTest : public battle_test::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        useGeneratedArt();  // the baskets' sizes
        enterAndStart(2);
        installHud();
        appRandom::seed(7);
        luck().start();
    }
    LuckCenter& luck() { return *g_luckCenter; }
    void setLuck(std::string_view text) {
        morvix::JsonError error;
        model()._luckConfigData = *morvix::parseJson(text, error);
    }
    // Seconds of unpaused battle in steps of 0.1 s, as the director runs the centre.
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            model()._gameTime += 0.1;
            luck().addLuckGoods(0.1f);
        }
    }
    std::size_t baskets() const { return g_gameModel->_luckGoodsList.size(); }
};

TEST_F(LuckCenterTest, TimedDropsWaitForTheirSectionAndUseUpThePool) {
    setLuck(R"({"sparse": [{"timeSection": 2, "prodt": [3, 3]}],
                "box": [{"id": 1, "data": {"starTime": 0, "weight": 1, "time": 1, "name": "coin", "id": 0, "num": 5}}],
                "stageRandom": []})");
    run(1.9);
    EXPECT_EQ(baskets(), 0u) << "no section applies yet";
    run(3.2);  // the section from 2 s; its clock counts from the start, so its 3 s are exceeded at 3.1 s
    EXPECT_EQ(baskets(), 1u);
    run(10);
    EXPECT_EQ(baskets(), 1u) << "the entry was used up and nothing else is a candidate";
    EXPECT_EQ(model()._luckConfigData["box"].length(), 0u);
}

TEST_F(LuckCenterTest, StageDropsFireOnceByChanceAndFallingBasketsAreCollectedOnce) {
    setLuck(R"({"sparse": [], "box": [],
                "stageRandom": [{"stage": 1, "time": 1, "data": {"pro": 100, "name": "coin", "id": 0, "num": 3}},
                                {"stage": 1, "time": 1, "data": {"pro": 0, "name": "coin", "id": 0, "num": 4}}]})");
    g_rungameCenter->_curStageId = 1;
    run(1.2);
    EXPECT_EQ(baskets(), 1u) << "chance 100 always drops, chance 0 never";
    EXPECT_EQ(model()._luckConfigData["stageRandom"].length(), 0u);
    eng::Node* basket = model()._luckGoodsList.begin()->first;
    basket->setPositionY(LuckCenter::kCollectBelow - 1);
    events();
    luck().luckGoodsUpdate(0.1f);
    luck().luckGoodsUpdate(0.1f);
    EXPECT_EQ(baskets(), 0u);
    const std::vector<std::string> shown = events();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].starts_with("show 0 x3"));
}

// A seed whose first draw of 0-99 is the given roll, so a chance is tried at the very edge of its range.
std::uint64_t seedRolling(int roll) {
    for (std::uint64_t seed = 1;; ++seed) {
        appRandom::seed(seed);
        if (appRandom::uniform(0, 99) == roll) return seed;
    }
}

TEST_F(LuckCenterTest, AStageDropFiresWhenTheRollIsBelowItsChance) {
    struct Case {
        int chance;
        int roll;
        bool drops;
    };
    for (const Case c :
         {Case{0, 0, false}, Case{1, 0, true}, Case{1, 1, false}, Case{100, 99, true}, Case{99, 99, false}}) {
        SCOPED_TRACE(testing::Message() << "chance " << c.chance << ", roll " << c.roll);
        setLuck(R"({"sparse": [], "box": [], "stageRandom": [{"stage": 1, "time": 0, "data": {"pro": )" +
                std::to_string(c.chance) + R"(, "name": "coin", "id": 0, "num": 3}}]})");
        g_rungameCenter->_curStageId = 1;
        model()._luckGoodsList.clear();
        appRandom::seed(seedRolling(c.roll));
        run(0.1);
        EXPECT_EQ(baskets(), c.drops ? 1u : 0u);
    }
}

TEST_F(LuckCenterTest, ABasketIsCollectedOnceByATapWithinItsReachOrOnLanding) {
    setLuck(R"({"sparse": [], "box": [],
                "stageRandom": [{"stage": 1, "time": 0, "data": {"pro": 100, "name": "coin", "id": 0, "num": 3}},
                                {"stage": 1, "time": 0, "data": {"pro": 100, "name": "coin", "id": 0, "num": 4}}]})");
    g_rungameCenter->_curStageId = 1;
    run(0.2);
    ASSERT_EQ(baskets(), 2u);
    auto it = model()._luckGoodsList.begin();
    eng::Node* tapped = it->first;
    eng::Node* landing = (++it)->first;
    const Value& reach = model()._luckGoodsList.at(tapped)["nodeData"]["sz"];
    const int tappedCoins = static_cast<int>(model()._luckGoodsList.at(tapped)["num"].asInt());
    tapped->setPosition({600.0f, 600.0f});
    landing->setPosition({1300.0f, 600.0f});
    events();
    const float w = static_cast<float>(reach["width"].asNumber()), h = static_cast<float>(reach["height"].asNumber());
    EXPECT_FALSE(luck().collectAt({600.0f + w, 600.0f})) << "the reach's edge is outside";
    EXPECT_TRUE(luck().collectAt({600.0f + w - 1, 600.0f - h + 1}));
    EXPECT_FALSE(luck().collectAt({600.0f, 600.0f}));
    EXPECT_EQ(baskets(), 1u);
    // The fall ends on the ground: the basket is collected there if nothing took it before.
    eng::Director::getInstance().getActionManager().resumeTarget(landing);
    runActions(static_cast<float>(LuckCenter::kActionTime) + 0.1f);
    EXPECT_EQ(baskets(), 0u);
    const std::vector<std::string> shown = events();
    ASSERT_EQ(shown.size(), 2u);
    const std::string first = "show 0 x" + std::to_string(tappedCoins),
                      second = "show 0 x" + std::to_string(7 - tappedCoins);
    EXPECT_TRUE(shown[0].starts_with(first)) << shown[0];
    EXPECT_TRUE(shown[1].starts_with(second)) << shown[1];
}

}  // namespace
