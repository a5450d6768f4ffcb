// Coin awards, the world's shake (one at a time, back at its place when it ends) and the tutorial's spotlight.
#include <gtest/gtest.h>

#include "app/game/battle_fixture.h"
#include "app/game/center/award_center.h"
#include "app/game/center/effect_center.h"
#include "native/mask_node.h"

namespace {

class AwardEffectTest : public battle_test::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        enter();
    }
};

TEST_F(AwardEffectTest, CoinsCountFromTheStartValueAndOtherAwardsNothing) {
    model().setMoney(-1);
    g_awardCenter->addAward("coin", 5);
    EXPECT_EQ(model().getMoney(), 5);
    g_awardCenter->addAward("gem", 5);
    EXPECT_EQ(model().getMoney(), 5);
}

TEST_F(AwardEffectTest, TwoShakeRequestsGiveOneShakeThatEndsInPlace) {
    GameLayer& world = *model()._gameLayer;
    const eng::Vec2 home = world.getPosition();
    // The world is not on a stage here: its actions are let run as they would be.
    const auto shake = [&world] {
        g_effectCenter->sceneShake(1.04f, 14.0f);
        eng::Director::getInstance().getActionManager().resumeTarget(&world);
    };
    shake();
    runActions(0.5f);
    const eng::Vec2 shaken = world.getPosition();
    EXPECT_NE(shaken, home);
    EXPECT_LE(std::abs(shaken.x - home.x), 14.0f);
    EXPECT_LE(std::abs(shaken.y - home.y), 14.0f);
    shake();  // dropped: one is running
    runActions(0.55f);
    EXPECT_EQ(world.getPosition(), home);
    // Once it is over, the next request shakes again.
    runActions(0.02f);
    shake();
    runActions(0.1f);
    EXPECT_NE(world.getPosition(), home);
}

TEST_F(AwardEffectTest, TheSpotlightScalesItsHoleWithTheScreenAndFadesInOnTheHud) {
    EXPECT_EQ(g_effectCenter->createMask({100, 100}, 150), nullptr) << "no HUD yet";
    installHud();
    eng::Director& director = eng::Director::getInstance();
    director.setFrameSize({2276.0f, 1280.0f});
    const std::shared_ptr<qn::MaskNode> mask = g_effectCenter->createMask({300, 400}, 150);
    ASSERT_NE(mask, nullptr);
    EXPECT_NEAR(mask->holeRadius() * director.getScaleY(), 300.0f, 0.5f) << "screen pixels";
    EXPECT_EQ(mask->getParent(), _hud.get());
    EXPECT_EQ(mask->getLocalZOrder(), EffectCenter::kMaskZ);
    EXPECT_EQ(mask->getPosition(), eng::Vec2(300, 400));
    EXPECT_EQ(mask->getOpacity(), 0);
    runActions(0.35f);
    EXPECT_EQ(mask->getOpacity(), 191);
}

}  // namespace
