// A battle of level 4 played to its end through the game's own input: the briefing passed, the battle started, every
// enemy struck down as it comes (the test stands in for the towers), then the result screen's two buttons.
#include <gtest/gtest.h>

#include "app/flow/battle_script_session.h"
#include "app/game/center/object_center.h"
#include "app/game/center/player_data_center.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/object/object.h"
#include "app/game/other/sqlite.h"
#include "app/game/other/state_data.h"
#include "app/main_model.h"
#include "app/ui/game_ui/game_finish_ui.h"
#include "app/ui/game_ui/game_ui_layer.h"
#include "engine/ui/button.h"

namespace flow_test {
namespace {

constexpr int kLevel = 4;

// The game started in English and through to its title screen.
class FromTheTitle : public BattleScriptSession {
protected:
    void SetUp() override {
        BattleScriptSession::SetUp();
        start(LangConfig::kEnglish);
        ASSERT_TRUE(runUntilScene("opening_scene", 60) || runUntilScene("start_scene", 60));
    }
};

class BattleToResult : public FromTheTitle {
protected:
    void SetUp() override {
        FromTheTitle::SetUp();
        // The level is the highest open one, so its win opens the next.
        g_playerDataCenter->saveKVdata("cur_tollgate", kLevel);
        enterLevel();
    }
    void enterLevel() {
        script("level " + std::to_string(kLevel) + "\nwait 1\n");
        ASSERT_NE(g_gameModel, nullptr);
        passBriefing();
        auto* hud = dynamic_cast<GameUiLayer*>(g_gameModel->_gameUILayer);
        ASSERT_NE(hud, nullptr);
        script("tap " + at(centreOf(*hud->_rootwidget->seekByName("startBtn"))) + "\nwait 0.5\n");
    }
    // Every live enemy dies where it stands, as a tower's shot would kill it.
    static void strikeDownEnemies() {
        for (auto [item, object] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
            auto* enemy = dynamic_cast<Object*>(object.get());
            if (enemy == nullptr || !enemy->_isLive || enemy->_logicCtrl == nullptr) continue;
            enemy->_logicCtrl->addWaitStatus(createStateData("death", "DeathCtrl"));
        }
    }
    // Plays until the battle is decided; gives the last state line.
    std::string playToTheEnd() {
        std::string line;
        for (int step = 0; step < kMostSteps; ++step) {
            strikeDownEnemies();
            line = script("wait 0.25\nbattle\n");
            if (line.find("result=running") == std::string::npos) break;
        }
        return line;
    }
    GameFinishUi* finishScreen() const {
        auto* hud = dynamic_cast<GameUiLayer*>(g_gameModel->_gameUILayer);
        return hud != nullptr ? dynamic_cast<GameFinishUi*>(hud->_finishUI.get()) : nullptr;
    }

    static constexpr int kMostSteps = 4 * 600;  // ten minutes of battle
};

TEST_F(BattleToResult, AWinIsShownSavedAndContinueReturnsToTheLevelMap) {
    const std::string end = playToTheEnd();
    ASSERT_NE(end.find("result=won"), std::string::npos) << end;
    // The result screen opens a moment after the decision; its award view follows the task view.
    script("wait 4\n");
    GameFinishUi* screen = finishScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->_isWin);
    EXPECT_GE(screen->_xxNum, 1);
    EXPECT_EQ(screen->_taskFinis.size(), static_cast<std::size_t>(screen->_xxNum)) << "a tick for each star";
    EXPECT_TRUE(screen->_isShowAward);
    const int stars = screen->_xxNum;
    // In the save database itself, as the next start of the game reads it.
    const std::unique_ptr<SqliteConn> save = SqliteConn::getDefaultConn(dataDir);
    auto level = save->queryRows("SELECT xx FROM tbl_tollgate WHERE id = ?", {kLevel});
    ASSERT_TRUE(level && level->fetch());
    EXPECT_EQ(level->getField("xx").asInt(), stars);
    auto open = save->queryRows("SELECT val FROM tbl_kv WHERE key = 'cur_tollgate'", {});
    ASSERT_TRUE(open && open->fetch());
    EXPECT_EQ(open->getField("val").asNumber(), kLevel + 1);

    const std::string left = script("tap " + at(centreOf(*screen->_continueBtn)) + "\nwait 2\nscene\n");
    EXPECT_NE(left.find("tollgate_scene"), std::string::npos) << left;
    EXPECT_EQ(g_mainModel->_gotoLv, kLevel);
}

TEST_F(BattleToResult, AReplayPlaysTheSameLevelAgain) {
    script("end 0\nwait 1\n");
    GameFinishUi* screen = finishScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->_isWin);
    const std::string again = script("tap " + at(centreOf(*screen->_replayBtn)) + "\nwait 2\nbattle\n");
    EXPECT_NE(again.find("battle level=4 "), std::string::npos) << again;
    EXPECT_NE(again.find("result=running"), std::string::npos) << again;
    EXPECT_EQ(finishScreen(), nullptr) << "a new battle under a new HUD";
}

// The script's `end` decides a battle like play would, wherever the battle stands: under its briefing too.
using BattleDecidedByScript = FromTheTitle;

TEST_F(BattleDecidedByScript, EndUnderTheBriefingClosesItAndShowsTheResultAndNeedsABattleToEnd) {
    EXPECT_NE(script("end 1\n").find("script:1: end: no battle runs"), std::string::npos);
    script("level " + std::to_string(kLevel) + "\nwait 1\n");
    ASSERT_NE(onHud<LevelIntroduceWdiget>(), nullptr) << "the briefing is up";
    const std::string decided = script("end 1\nwait 1\nbattle\n");
    EXPECT_NE(decided.find("result=won"), std::string::npos) << decided;
    EXPECT_EQ(onHud<LevelIntroduceWdiget>(), nullptr);
    EXPECT_EQ(onHud<IntroduceWdiget>(), nullptr);
    auto* hud = dynamic_cast<GameUiLayer*>(g_gameModel->_gameUILayer);
    ASSERT_NE(hud, nullptr);
    auto* screen = dynamic_cast<GameFinishUi*>(hud->_finishUI.get());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->_isWin);
    EXPECT_NE(script("end 0\n").find("script:1: end: the battle is decided already"), std::string::npos);
    EXPECT_EQ(hud->_finishUI.get(), screen) << "one result screen";
}

}  // namespace
}  // namespace flow_test
