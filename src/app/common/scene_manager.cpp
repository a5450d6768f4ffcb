/*
 * Turns a requested scene name into the scene really entered. Steps the build does not have are
 * skipped first; then the current scene decides: start-up scenes are entered directly, the one
 * after the update step goes through enterFirstScene, and later ones go through the loading scene
 * once whyNotLoadable finds no obstacle.
 */
#include "app/common/scene_manager.h"

#include "app/common/assets_manager.h"
#include "app/game/center/player_data_center.h"
#include "app/game/center/sdk_center.h"
#include "app/main_model.h"
#include "app/my_app.h"
#include "app/scenes/loading_scene.h"
#include "morvix/log.h"

namespace {

constexpr const char* kFirstRunKey = "is_first_run";

}  // namespace

void SceneManager::enterScene(std::string name) {
    // The order of these two tests lets one request skip both steps. With both flags off,
    // game_counsel_scene becomes update_scene and then start_scene, and _curSceneName ends as
    // update_scene, which leads to enterFirstScene below.
    if (!g_mainModel->_hasGameCounsel && name == kGameCounselScene) {
        _curSceneName = kGameCounselScene;
        name = kUpdateScene;
    }
    if (!g_mainModel->_hasUpdateScene && name == kUpdateScene) {
        _curSceneName = kUpdateScene;
        name = kStartScene;
    }
    if (_curSceneName.empty() || _curSceneName == kGameCounselScene) {
        g_app->enterScene(name);
        _curSceneName = name;
    } else if (_curSceneName == kUpdateScene) {
        enterFirstScene(name);
    } else if (const char* missing = whyNotLoadable(name)) {
        // The scene that asked may have begun to leave (the title screen fades out first): it comes back whole.
        const bool back = name != _curSceneName && whyNotLoadable(_curSceneName) == nullptr;
        morvix::logf("scene %s cannot be entered (%s); %s %s", name.c_str(), missing, back ? "back to" : "staying on",
                     _curSceneName.c_str());
        if (back) {
            g_app->enterScene(kLoadingScene, {_curSceneName});
        }
    } else {
        g_app->enterScene(kLoadingScene, {name});
    }
}

const char* SceneManager::whyNotLoadable(const std::string& name) const {
    // Checked before anything is released: a loading scene for a target it can never enter would stay for ever.
    if (!MyApp::hasScene(name)) {
        return "no scene module of that name";
    }
    return g_assetsManager->sceneList(name) == nullptr ? "no texture list for it" : nullptr;
}

// On the first run the requested name is not used: the opening is entered instead, and the saved
// flag becomes 0 so that the next start takes the other path.
void SceneManager::enterFirstScene(const std::string& name) {
    LoadingScene::preloadPictures();
    if (g_playerDataCenter->kvNumber(kFirstRunKey) == 1) {
        g_assetsManager->loadOpeningSceneRes();
        g_app->enterScene(kOpeningScene);
        _curSceneName = kOpeningScene;
        g_playerDataCenter->saveKVdata(kFirstRunKey, morvix::Value(0));
        g_sdkCenter->levelUp(1, 0);
        return;
    }
    g_assetsManager->loadStartSceneRes();
    g_app->enterScene(name);
    _curSceneName = name;
}
