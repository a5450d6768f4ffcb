/*
 * Assembles a battle on top of the model that MainCtrl::enterGame prepared. The constructor builds
 * the world, then the HUD, then the briefing, and loads the popup font and sounds in advance;
 * onEnter and onExit tie the music to the time on stage. g_gameScene names the current battle from
 * construction until onExit.
 */
#include "app/scenes/game_scene.h"

#include "app/game/center/audio_center.h"
#include "app/game/center/sdk_center.h"
#include "app/game/ctrl/state/go_to_pos_ctrl.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/global_var.h"
#include "app/my_app.h"
#include "app/ui/game_ui/game_ui_layer.h"
#include "app/ui/wdiget/briefing.h"
#include "app/ui/wdiget/special_level_intro_wdiget.h"
#include "engine/render/bm_font.h"
#include "morvix/assert.h"

namespace {

constexpr const char* kMusic = "music_game";
// The digits of the coins each kill pays.
constexpr const char* kPopupFont = "game_num.fnt";

}  // namespace

void registerGameScene() {
    MyApp::registerScene(GameScene::kName,
                         [](const std::vector<std::string>&) { return eng::Node::create<GameScene>(); });
}

GameScene::GameScene() : eng::Scene(kName) {
    FZ_ASSERT(g_gameModel != nullptr, "GameScene: battles are entered through MainCtrl::enterGame");
    addChild(eng::Node::create<GameLayer>(), kWorldZOrder);
    g_gameScene = this;
    GameModel& model = *g_gameModel;
    auto hud = eng::Node::create<GameUiLayer>();
    addChild(hud, kHudZOrder);
    // The model gets a plain pointer; the HUD itself is owned by the scene's child list.
    model._gameUILayer = hud.get();
    // The briefing: the tip of a special level, the start panel, then the introduction cards.
    auto tip = eng::Node::create<SpecialLevelIntroWdiget>();
    // The tip joins the HUD before it is started with the level.
    hud->addChild(tip, briefing::kPanelZ);
    tip->start(model._tollgateId);
    for (const int trap : model._canBuildTrapData) {
        model.incTrapData({trap, 0});
    }
    if (g_sdkCenter != nullptr) {
        g_sdkCenter->intoLv(model._tollgateId);
    }
    listenOnKey(*this);
    // Read with the battle, not in the frame of their first use.
    eng::BmFont::load(kPopupFont);
    if (g_audioCenter != nullptr) g_audioCenter->preloadBattleSounds();
    GoToPosCtrl::createWarningText();
}

void GameScene::onEnter() {
    eng::Scene::onEnter();
    if (g_audioCenter != nullptr) {
        g_audioCenter->playBGM(kMusic);
    }
}

void GameScene::onExit() {
    if (g_audioCenter != nullptr) {
        g_audioCenter->stopBGM();
    }
    // MyApp::enterScene constructs the new scene before the old one leaves, so the pointer may
    // already name a newer battle and must then be left alone.
    if (g_gameScene == this) {
        g_gameScene = nullptr;
    }
    eng::Scene::onExit();
}
