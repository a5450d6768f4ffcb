/*
 * Ties the engine to the game's files and scenes. Constructing MyApp fills the scene registry and
 * sets g_app; run() then configures file lookup and fonts before it creates the main controller,
 * whose start-up already needs them. Later scene changes come in through enterScene, which looks
 * up a factory by name and gives its scene to the director.
 */
#include "app/my_app.h"

#include <optional>
#include <string_view>
#include <unordered_map>

#include "app/game/config/lang_config.h"
#include "app/main_ctrl.h"
#include "app/scenes/scene_modules.h"
#include "app/trackback.h"
#include "engine/core/director.h"
#include "engine/core/file_utils.h"
#include "engine/render/ttf_text.h"
#include "engine/scene/scene.h"
#include "morvix/data_module.h"

namespace {

constexpr std::string_view kPackageTop = "res/";
// Debian's fonts-wqy-microhei: a forged or artist's copy among the resources first, else the installed one.
constexpr const char* kFontFile = "wqy-microhei.ttc";
constexpr const char* kSystemFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The map is created on first use, so registering a scene works however early it happens.
std::unordered_map<std::string, MyApp::SceneFactory>& sceneModules() {
    static std::unordered_map<std::string, MyApp::SceneFactory> modules;
    return modules;
}

}  // namespace

std::optional<std::string> MyApp::findDataModule(std::string_view name) {
    // "res/config/main" is looked up as "config/main"; a name without the prefix is looked up
    // unchanged.
    const std::string_view relative = name.starts_with(kPackageTop) ? name.substr(kPackageTop.size()) : name;
    std::string path = eng::FileUtils::getInstance().fullPathForFilename(std::string(relative));
    if (path.empty()) {
        return std::nullopt;
    }
    return path;
}

void MyApp::registerScene(const std::string& name, SceneFactory factory) {
    sceneModules()[name] = std::move(factory);
}

bool MyApp::hasScene(const std::string& name) {
    return sceneModules().contains(name);
}

std::vector<std::string> MyApp::searchPaths(int langType) {
    const std::string language = langType == LangConfig::kEnglish ? "en" : "zh";
    return {"res/", "res/image/" + language, "res/image", "res/audio", "res/shader"};
}

MyApp::MyApp() {
    registerGameScenes();
    g_app = this;
}

MyApp::~MyApp() {
    // The controller is destroyed first, while g_app still points at this object.
    _mainCtrl.reset();
    morvix::setPathResolver({});
    if (g_app == this) {
        g_app = nullptr;
    }
}

void MyApp::setUpResources() {
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.setPackagePrefix(std::string(kPackageTop));
    // The paths are worked out once from g_langType, so a language set after this call does not
    // change them.
    files.setSearchPaths(searchPaths(g_langType));
    eng::setDefaultFontFiles({kFontFile, kSystemFontPath});
}

void MyApp::run() {
    setUpResources();
    morvix::setPathResolver(findDataModule);
    start();
}

void MyApp::start() {
    _mainCtrl = std::make_unique<MainCtrl>();
    // Published before start(), so that code run during the start-up can already reach the
    // controller.
    g_mainCtrl = _mainCtrl.get();
    _mainCtrl->start();
}

bool MyApp::enterScene(const std::string& name, const std::vector<std::string>& args) {
    const auto module = sceneModules().find(name);
    if (module == sceneModules().end()) {
        G_TRACKBACK("module '" + name + "' not found: no scene module of that name in src/app/scenes/");
        return false;
    }
    // The new scene is built completely before the director is touched; if its constructor throws,
    // the running scene stays.
    const std::shared_ptr<eng::Scene> scene = module->second(args);
    scene->setName(name);
    eng::Director& director = eng::Director::getInstance();
    // The very first scene has nothing to replace and must be run instead.
    if (director.getRunningScene() == nullptr) {
        director.runWithScene(scene);
    } else {
        director.replaceScene(scene);
    }
    return true;
}

void MyApp::exit() {
    eng::Director::getInstance().end();
}
