// Decides which scene follows which: the health notice at start-up, the skipped update step, the opening on the
// first run or the title screen after a synchronous texture load, and every later change through the loading scene.
#pragma once

#include <string>

class SceneManager {
public:
    static constexpr const char* kGameCounselScene = "game_counsel_scene";
    static constexpr const char* kUpdateScene = "update_scene";
    static constexpr const char* kOpeningScene = "opening_scene";
    static constexpr const char* kStartScene = "start_scene";
    static constexpr const char* kLoadingScene = "loading_scene";

    void enterScene(std::string name);
    // The loading scene names its target here when it enters it.
    void setCurScene(const std::string& name) { _curSceneName = name; }
    const std::string& getCurScene() const { return _curSceneName; }

    // The scene shown; never the loading scene, which keeps the name of the scene it left until it enters its target.
    std::string _curSceneName;

private:
    // The first scene after start-up: the opening on the first run, else the title screen, loaded at once.
    void enterFirstScene(const std::string& name);
    // Why the loading scene cannot load for `name` and enter it, or null when it can.
    const char* whyNotLoadable(const std::string& name) const;
};

inline SceneManager* g_sceneManager = nullptr;
