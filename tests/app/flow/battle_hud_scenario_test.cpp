// The battle interface through the touches of a play script on level 4 (no tutorial): a cannon dragged from its bar
// slot onto a tower place is built and paid for, a drop beside the places builds nothing, undo refunds, a drag whose
// touch the window's focus loss cancelled waits for the next touch, a bomb set off while paused leaves the battle
// paused, the pause shows the star conditions and the back key asks to quit.
#include <SDL.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/flow/battle_script_session.h"
#include "app/game/center/object_center.h"
#include "app/game/center/player_data_center.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/object/trap/powder_keg.h"
#include "app/game/other/type_info.h"
#include "app/global_var.h"
#include "app/main_ctrl.h"
#include "app/ui/game_ui/confirm_layer.h"
#include "app/ui/game_ui/game_ui_layer.h"
#include "app/ui/hud_fixture.h"
#include "app/ui/wdiget/pause_wdiget.h"
#include "engine/core/director.h"
#include "engine/platform/sdl_event_pump.h"

namespace flow_test {
namespace {

class BattleHudScenario : public BattleScriptSession {
protected:
    void SetUp() override {
        BattleScriptSession::SetUp();
        start(LangConfig::kEnglish);
        ASSERT_TRUE(runUntilScene("opening_scene", 60) || runUntilScene("start_scene", 60));
        ASSERT_TRUE(script("level 4\nwait 1\n").find("error") == std::string::npos);
        ASSERT_NE(g_gameModel, nullptr);
        hud = dynamic_cast<GameUiLayer*>(g_gameModel->_gameUILayer);
        ASSERT_NE(hud, nullptr);
        passBriefing();
        // The battle opens paused; the player starts it.
        ASSERT_TRUE(g_gameModel->_gameIsPause);
        script("tap " + at(slotOf("startBtn")) + "\nwait 1\n");
        ASSERT_FALSE(g_gameModel->_gameIsPause);
    }

    eng::Vec2 slotOf(const char* name) {
        return hud->_rootwidget->seekByName(name)->convertToWorldSpaceAR({0.0f, 0.0f});
    }
    // A cell of that place mark, by the `cell` command's centre.
    std::pair<int, eng::Vec2> cellMarked(int mark) {
        const std::vector<int>& marks = g_gameModel->_tabData;
        const int no = static_cast<int>(std::find(marks.begin(), marks.end(), mark) - marks.begin());
        std::istringstream line(script("cell " + std::to_string(no) + "\n"));
        std::string word;
        int number = 0;
        eng::Vec2 centre;
        line >> word >> number >> centre.x >> centre.y;
        return {no, centre};
    }
    std::string dragCannonTo(eng::Vec2 cell) {
        const eng::Vec2 finger = cell - eng::Vec2{0.0f, PlayerInteractionCenter::kTouchOffsetY};
        return script("drag " + at(slotOf("tower_icon_1")) + " " + at(finger) + " 0.5\nwait 1\nbattle\n");
    }

    GameUiLayer* hud = nullptr;
};

TEST_F(BattleHudScenario, ACannonDraggedOntoATowerPlaceIsBuiltPaidForAndUndone) {
    g_gameModel->setMoney(300);
    const auto [place, centre] = cellMarked(map_cells::kTowerPlace);
    ASSERT_GT(place, 0);
    const std::string refused = dragCannonTo(centre + eng::Vec2{0.0f, -2000.0f});
    EXPECT_NE(refused.find("towers=0"), std::string::npos) << refused;
    EXPECT_NE(refused.find("money=300"), std::string::npos) << refused;

    // Paused by the player, the drop stays paused and can be undone.
    g_gameCtrl->UIPause();
    script("wait 1\n");
    const std::string built = dragCannonTo(centre);
    EXPECT_NE(built.find("towers=1"), std::string::npos) << built;
    EXPECT_NE(built.find("money=200"), std::string::npos) << built;
    EXPECT_NE(built.find("paused=1"), std::string::npos) << built;
    const std::string undone = script("tap " + at(slotOf("chexiaoBtn")) + "\nbattle\n");
    EXPECT_NE(undone.find("towers=0"), std::string::npos) << undone;
    EXPECT_NE(undone.find("money=300"), std::string::npos) << undone;
}

// On the desktop the mouse is the finger: the window losing focus with the button held cancels the touch.
TEST_F(BattleHudScenario, AFocusLossMidDragLeavesTheDragForTheNextTouchToDrop) {
    g_gameModel->setMoney(300);
    const auto [place, centre] = cellMarked(map_cells::kTowerPlace);
    ASSERT_GT(place, 0);
    eng::Director& director = eng::Director::getInstance();
    eng::SdlEventPump pump;
    const auto mouse = [&](Uint32 type, eng::Vec2 at) {
        const eng::Vec2 pixel = director.designToWindow(at);
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = static_cast<int>(pixel.x);
            event.motion.y = static_cast<int>(pixel.y);
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<int>(pixel.x);
            event.button.y = static_cast<int>(pixel.y);
        }
        pump.handle(event, director);
    };
    mouse(SDL_MOUSEBUTTONDOWN, slotOf("tower_icon_1"));
    mouse(SDL_MOUSEMOTION, slotOf("tower_icon_1") + eng::Vec2{0.0f, 200.0f});
    ASSERT_NE(g_playerInteraction->_buildTowerWdiget, nullptr);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    pump.handle(focus, director);
    const std::string held = script("wait 1\nbattle\n");
    EXPECT_NE(g_playerInteraction->_buildTowerWdiget, nullptr) << "no end reached the battle";
    EXPECT_NE(held.find("towers=0"), std::string::npos) << held;
    EXPECT_NE(held.find("paused=1"), std::string::npos) << held;

    // The next touch, begun on the map, carries the ghost and drops it where it ends.
    const eng::Vec2 finger = centre - eng::Vec2{0.0f, PlayerInteractionCenter::kTouchOffsetY};
    const std::string built = script("drag " + at(centre) + " " + at(finger) + " 0.5\nwait 1\nbattle\n");
    EXPECT_EQ(g_playerInteraction->_buildTowerWdiget, nullptr);
    EXPECT_NE(built.find("towers=1"), std::string::npos) << built;
    EXPECT_NE(built.find("money=200"), std::string::npos) << built;
}

// As a bomb bought through the offer is set off: from the paused look. The player's pause outlives the bomb.
TEST_F(BattleHudScenario, ABombSetOffFromThePausedLookLeavesTheBattleStillUntilStart) {
    script("tap " + at(slotOf("pauseBtn")) + "\nwait 1\n");
    ASSERT_TRUE(g_gameModel->_gameIsPause);
    ASSERT_NE(g_pauseWdiget, nullptr);
    // What the bomb button makes.
    g_objectCenter->create(TypeInfo::get("powderkeg"), morvix::Value::newTable());
    script("wait 3\n");
    ASSERT_EQ(g_powderKeg, nullptr) << "the bomb is done";
    EXPECT_TRUE(g_gameModel->_gameIsPause) << "the battle stands under the pause panel";
    EXPECT_NE(g_pauseWdiget, nullptr);
    script("tap " + at(slotOf("startBtn")) + "\nwait 1\n");
    EXPECT_FALSE(g_gameModel->_gameIsPause);
    EXPECT_FALSE(hud->_uiIsInPause) << "the ice frame leaves with the pause";
}

TEST_F(BattleHudScenario, ThePauseShowsTheStarConditionsAndTheBackKeyAsksToQuit) {
    g_gameCtrl->UIPause();
    script("wait 1\n");
    ASSERT_NE(g_pauseWdiget, nullptr);
    const eng::Node* first = g_pauseWdiget->_rootwidget->seekByName("renwu_1");
    EXPECT_EQ(first->getDescriptionText(), " Clear stage\nwithout dying ");
    EXPECT_TRUE(hud->_rootwidget->seekByName("startBtn")->isVisible());
    script("tap " + at(slotOf("startBtn")) + "\nwait 1\n");
    EXPECT_EQ(g_pauseWdiget, nullptr);
    EXPECT_FALSE(g_gameModel->_gameIsPause);
    script("key back\n");
    EXPECT_TRUE(g_exitGameTips);
}

TEST_F(BattleHudScenario, VitalityShortAtTenSecondsIsNotTakenThenOrLater) {
    PlayerDataCenter& player = *g_playerDataCenter;
    player.addVit(-static_cast<std::int64_t>(player.kvNumber("vit")));
    const std::string played = script("wait 11\nbattle\n");
    EXPECT_TRUE(hud->_hasSubVit) << "the one try is spent";
    EXPECT_NE(played.find("result=running"), std::string::npos) << played;
    player.addVit(5);
    script("wait 2\n");
    EXPECT_EQ(player.kvNumber("vit"), 5);
}

TEST_F(BattleHudScenario, ARestartShortOfVitalityOffersTheShopAndItsCancelGivesTheBattleBack) {
    const auto question = [this]() -> ConfirmLayer* {
        ConfirmLayer* newest = nullptr;
        for (const auto& child : hud->getChildren()) {
            if (auto* box = dynamic_cast<ConfirmLayer*>(child.get())) newest = box;
        }
        return newest;
    };
    const auto press = [this, &question](const char* button) {
        const eng::Vec2 at = question()->_rootwidget->seekByName(button)->convertToWorldSpaceAR({0.0f, 0.0f});
        script("tap " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n");
    };
    PlayerDataCenter& player = *g_playerDataCenter;
    player.addVit(-static_cast<std::int64_t>(player.kvNumber("vit")));
    script("tap " + at(slotOf("restartBtn")) + "\n");  // hidden in the running look
    EXPECT_EQ(question(), nullptr);
    hud->restartFlow();
    ASSERT_NE(question(), nullptr);
    EXPECT_FALSE(hud->_valid);
    press("btn_queren");
    ASSERT_NE(question(), nullptr);
    EXPECT_NE(question()->_rootwidget->seekByName("btn_goumai"), nullptr);
    EXPECT_EQ(g_gameModel->_tollgateId, 4);
    press("turnoff");
    script("frames 2\n");
    EXPECT_EQ(question(), nullptr);
    EXPECT_TRUE(hud->_valid);
    EXPECT_EQ(sceneName(), "game_scene");
}

}  // namespace
}  // namespace flow_test
