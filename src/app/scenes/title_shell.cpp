/*
 * Supplies the default shell functions, which look up the global centres at each call, so the
 * shell may be created before them.
 */
#include "app/scenes/title_shell.h"

#include "app/common/scene_manager.h"
#include "app/game/center/audio_center.h"
#include "app/global_var.h"
#include "app/my_app.h"

TitleShell TitleShell::shipped() {
    TitleShell shell;
    shell.playSound = [](const std::string& name) {
        if (g_audioCenter) g_audioCenter->playSound(name);
    };
    shell.playBGM = [](const std::string& name) {
        if (g_audioCenter) g_audioCenter->playBGM(name);
    };
    // Without an audio centre this answers false, so callers go on to playBGM, which then does
    // nothing.
    shell.isPlayingBGM = [] { return g_audioCenter && g_audioCenter->isPlayingBGM(); };
    shell.enterScene = [](const std::string& scene) {
        if (g_sceneManager) g_sceneManager->enterScene(scene);
    };
    shell.exitApp = [] { MyApp::exit(); };
    // The leading :: is needed: the plain name would find the member instead.
    shell.listenOnKey = [](eng::Node& scene) { ::listenOnKey(scene); };
    return shell;
}

TitleShell& TitleShell::instance() {
    static TitleShell shell = shipped();
    return shell;
}
