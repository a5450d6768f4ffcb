// Entering a battle from the title screen, leaving it and entering it again, and a restart: each battle is built
// afresh through the loading scene and leaves nothing of itself behind.
#include <gtest/gtest.h>

#include "app/flow/game_session.h"
#include "app/game/center/object_center.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/object/roles/test_player.h"
#include "app/global_var.h"
#include "app/main_ctrl.h"
#include "app/main_model.h"

namespace flow_test {
namespace {

class BattleEntry : public GameSession {
protected:
    // Enters a level and runs frames until its battle scene runs; the world layer of that scene.
    GameLayer* enterLevel(int level) {
        g_mainCtrl->enterGame(level);
        // Through the loading scene, which loads the battle's textures.
        if (!runUntilScene("loading_scene", 5) || !runUntilScene("game_scene")) return nullptr;
        return g_gameModel != nullptr ? g_gameModel->_gameLayer : nullptr;
    }
};

TEST_F(BattleEntry, ABattleEnteredLeftAndEnteredAgainRunsAfreshEachTime) {
    start(LangConfig::kEnglish);
    ASSERT_TRUE(runUntilScene("opening_scene", 60) || runUntilScene("start_scene", 60));
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        GameLayer* world = enterLevel(1);
        ASSERT_NE(world, nullptr);
        EXPECT_EQ(g_gameScene, world->getParent());
        EXPECT_EQ(g_gameModel->_tollgateId, 1);
        EXPECT_FALSE(g_mainModel->_isRePlay);
        EXPECT_TRUE(g_mainCtrl->_updateSlot->isConnected(world));
        // The battle opens paused on its second frame; the player starts it.
        seconds(0.1);
        EXPECT_TRUE(g_gameModel->_gameIsPause);
        g_gameCtrl->resume();
        seconds(1.0);
        EXPECT_NEAR(g_gameModel->_gameTime, 1.0, 0.05);
        EXPECT_EQ(g_gameCtrl->result(), GameCtrl::Result::running);

        g_gameCtrl->exitGame();
        EXPECT_EQ(g_gameModel, nullptr);
        EXPECT_EQ(g_objectCenter, nullptr);
        frames(2);  // the world layer idles until the scene is replaced
        EXPECT_TRUE(g_mainCtrl->_updateSlot->isConnected(world));
    }
}

TEST_F(BattleEntry, ARestartEntersTheSameLevelAsAReplayWithACleanBattle) {
    start(LangConfig::kEnglish);
    GameLayer* first = enterLevel(1);
    ASSERT_NE(first, nullptr);
    seconds(0.5);
    g_gameCtrl->pause();
    g_gameCtrl->restart();
    EXPECT_TRUE(g_mainModel->_isRePlay);
    EXPECT_EQ(g_gameModel->_gamePauseCount, 0);
    frames(1);
    EXPECT_FALSE(g_mainCtrl->_updateSlot->isConnected(first));
    GameLayer* second = enterLevel(1);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(g_gameModel->_gameIsPause);
    // Only the new battle's hero, whose logic controller took the first id after the level's devices again.
    EXPECT_EQ(g_objectCenter->liveCount(PoolId::player), 1);
    ASSERT_NE(g_gameModel->_player, nullptr);
    EXPECT_EQ(g_gameModel->_player->_logicCtrl->_objectId, g_objectCenter->liveCount(PoolId::envdec) + 1);
}

}  // namespace
}  // namespace flow_test
