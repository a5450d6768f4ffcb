/*
 * Gives MyApp one builder per scene name, so that a scene is constructed only when its builder
 * runs. Scenes without a registration function of their own are registered here directly.
 */
#include "app/scenes/scene_modules.h"

#include "app/my_app.h"
#include "app/scenes/game_counsel_scene.h"
#include "app/scenes/game_scene.h"
#include "app/scenes/loading_scene.h"
#include "app/scenes/opening_scene.h"
#include "app/scenes/start_scene.h"
#include "app/scenes/tollgate_scene.h"
#include "app/scenes/update_scene.h"

namespace {

// For scenes built without arguments; whatever the caller passes is ignored.
template <class SceneClass>
void registerPlain(const char* name) {
    MyApp::registerScene(name, [](const std::vector<std::string>&) { return eng::Node::create<SceneClass>(); });
}

}  // namespace

void registerGameScenes() {
    registerPlain<GameCounselScene>("game_counsel_scene");
    registerPlain<OpeningScene>("opening_scene");
    registerPlain<UpdateScene>("update_scene");
    registerStartScene();
    registerTollgateScene();
    registerGameScene();
    // Not a plain registration, because the first argument names the scene to enter after loading.
    MyApp::registerScene("loading_scene", [](const std::vector<std::string>& args) {
        return eng::Node::create<LoadingScene>(args.empty() ? std::string() : args.front());
    });
}
