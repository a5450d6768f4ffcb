// The application object: adds the resource search paths, starts the main controller, and replaces the running
// scene by name through the registry of scene modules.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Scene;
}

class MainCtrl;

class MyApp {
public:
    // Builds a new scene object from the arguments of enterScene.
    using SceneFactory = std::function<std::shared_ptr<eng::Scene>(const std::vector<std::string>& args)>;

    /* SCENE MODULES */
    // A scene module makes itself known under its scene name; a second registration replaces the first.
    static void registerScene(const std::string& name, SceneFactory factory);
    static bool hasScene(const std::string& name);

    // Data modules are named from the top of the package ("res/config/main"), which is each resource root: the
    // module's file through the search paths, or nothing.
    static std::optional<std::string> findDataModule(std::string_view name);
    // The resource search paths of a build language. Pictures with words live in a folder of each language
    // ("res/image/zh", "res/image/en"), searched before the pictures every build shares.
    static std::vector<std::string> searchPaths(int langType);

    // What the engine is told of the game's files: names from the top of the package ("res/..."), the search
    // paths, and the system font that labels fall back to.
    static void setUpResources();

    MyApp();
    ~MyApp();
    MyApp(const MyApp&) = delete;
    MyApp& operator=(const MyApp&) = delete;

    /* START-UP */
    // setUpResources(), then start().
    void run();
    // Creates the main controller and runs its start-up.
    void start();

    /* SCENES */
    // Replaces the running scene, without transition, by a new scene of that module named `name`. A name without
    // a module is printed by the global error printer and changes nothing (false).
    bool enterScene(const std::string& name, const std::vector<std::string>& args = {});

    // Ends the application: the game loop stops after the current frame.
    static void exit();

private:
    std::unique_ptr<MainCtrl> _mainCtrl;
};

inline MyApp* g_app = nullptr;
