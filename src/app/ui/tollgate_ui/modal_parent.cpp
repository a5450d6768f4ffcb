/*
 * Picks parents by what is running at the moment of the call and keeps nothing, so the answer can
 * change between calls and a caller should ask just before attaching its box.
 */
#include "app/ui/tollgate_ui/modal_parent.h"

#include "app/game/game_model.h"
#include "app/global_var.h"
#include "app/ui/game_ui/game_hud.h"
#include "engine/core/director.h"
#include "engine/scene/scene.h"

namespace modal {

namespace {

eng::Scene* runningSceneNamed(const char* name) {
    eng::Scene* scene = eng::Director::getInstance().getRunningScene();
    return scene != nullptr && scene->getName() == name ? scene : nullptr;
}

}  // namespace

eng::Node* messageBoxParent() {
    if (eng::Scene* levelSelect = runningSceneNamed(kLevelSelectScene)) return levelSelect;
    if (g_gameScene != nullptr) return g_gameScene;
    return eng::Director::getInstance().getRunningScene();
}

eng::Node* promptParent() {
    if (eng::Scene* levelSelect = runningSceneNamed(kLevelSelectScene)) return levelSelect;
    // Both tests are needed: the scene's name shows that the battle is running, and the model must
    // exist before its layer is read.
    if (runningSceneNamed(kBattleScene) != nullptr && g_gameModel != nullptr) return g_gameModel->_gameUILayer;
    return nullptr;
}

}  // namespace modal
