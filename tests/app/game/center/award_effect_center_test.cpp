// Coin awards, frame effects, the world's shake (one at a time, back at its place when it ends) and the spotlight
// mask on the HUD.
#include <gtest/gtest.h>

#include "app/game/battle_fixture.h"
#include "app/game/center/award_center.h"
#include "app/game/center/effect_center.h"
#include "app/ui/game_ui/game_hud.h"
#include "engine/action/action.h"
#include "engine/scene/sprite.h"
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

TEST_F(AwardEffectTest, AnEffectLoopsUnlessToldOnceAndThenCallsBack) {
    const auto sprite = eng::Node::create<eng::Sprite>();
    sprite->onEnter();
    const auto looping = g_effectCenter->getEffect("yazhadevice_%d.png", 7);
    sprite->runAction(looping);
    runActions(10.0f);
    EXPECT_FALSE(looping->isDone());
    sprite->stopAllActions();
    int called = 0;
    const auto once = g_effectCenter->getEffect("yazhadevice_%d.png", 5, false, [&called] { ++called; });
    sprite->runAction(once);
    runActions(0.49f);
    EXPECT_EQ(called, 0);
    runActions(0.02f);
    EXPECT_EQ(called, 1);
    sprite->onExit();
}

TEST_F(AwardEffectTest, AMaskIsScaledToTheScreensPixelsAndFadesInOnTheHud) {
    eng::Director& director = eng::Director::getInstance();
    director.setFrameSize({2276.0f, 1280.0f});
    config::apply(director);
    installHud();
    const auto mask = g_effectCenter->createMask({400.0f, 300.0f}, 150.0f);
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->getParent(), model()._gameUILayer);
    EXPECT_EQ(mask->getLocalZOrder(), EffectCenter::kMaskZorder);
    EXPECT_NEAR(mask->getRadius() * director.getScaleY(), 300.0f, 0.01f) << "150 on a 640-pixel screen, in pixels";
    EXPECT_EQ(mask->getOpacity(), 0);
    runActions(0.3f);
    EXPECT_EQ(mask->getOpacity(), 191);
    EXPECT_EQ(g_effectCenter->createMask({0.0f, 0.0f}, 100.0f, 100000)->getLocalZOrder(), 100000);
}

}  // namespace
