// The luck drops on the fixture luck level with a seeded random source: section timing, the pool's use-up, stage
// drops by chance, and baskets collected once when they fall low.
#include "app/game/center/luck_center.h"

#include <gtest/gtest.h>

#include "app/app_random.h"
#include "app/game/battle_fixture.h"
#include "app/game/center/player_interaction_center.h"
#include "app/game/center/rungame_center.h"
#include "morvix/json_reader.h"

namespace {

using morvix::Value;

class LuckCenterTest : public battle_test::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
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
    // One basket of three coins, dropped by the first stage.
    eng::Node* dropCoins() {
        setLuck(R"({"sparse": [], "box": [],
                    "stageRandom": [{"stage": 1, "time": 1, "data": {"pro": 100, "name": "coin", "id": 0, "num": 3}}]})");
        g_rungameCenter->_curStageId = 1;
        run(1.2);
        return baskets() == 1 ? model()._luckGoodsList.begin()->first : nullptr;
    }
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

TEST_F(LuckCenterTest, ATapOnAFallingBasketCollectsItAndATapBesideItDoesNot) {
    eng::Node* basket = dropCoins();
    ASSERT_NE(basket, nullptr);
    const auto tap = [this](eng::Vec2 at) {
        model()._curTouchBeginPoint = at + model()._originPoint;
        model()._touchIsMoved = false;
        g_playerInteraction->touchBegin();
        g_playerInteraction->touchEnded();
    };
    // The fixture has no basket picture: the tap size is that of a basket of 100 x 100.
    morvix::Value size = model()._luckGoodsList.begin()->second["nodeData"]["sz"];
    size.set("width", 100);
    size.set("height", 200);
    const eng::Vec2 at = basket->getPosition();
    tap(at + eng::Vec2{101.0f, 0.0f});
    EXPECT_EQ(baskets(), 1u);
    events();
    tap(at + eng::Vec2{10.0f, -20.0f});
    EXPECT_EQ(baskets(), 0u);
    const std::vector<std::string> shown = events();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].starts_with("show 0 x3"));
}

}  // namespace
