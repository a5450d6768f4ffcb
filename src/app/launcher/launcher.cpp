#include "app/launcher/launcher.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/config.h"
#include "app/data_check/data_check.h"
#include "app/game/config/lang_config.h"
#include "app/launcher/autoplay/reference_player.h"
#include "app/launcher/battle_commands.h"
#include "app/launcher/headless_shot.h"
#include "app/my_app.h"
#include "app/trackback.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/core/file_utils.h"
#include "engine/driver/script_runner.h"
#include "engine/platform/device.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/quit_signals.h"
#include "engine/platform/sdl_event_pump.h"
#include "engine/render/sdl_renderer.h"

namespace fz {

namespace {

constexpr float HEADLESS_STEP = 1.0f / 60.0f;
constexpr int WINDOW_WIDTH = 1280;
constexpr int WINDOW_HEIGHT = 720;
constexpr int EXIT_START_FAILED = 1;

void setUpFiles(const LaunchOptions& options) {
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.setResourceRoots({options.resDir, options.generatedResDir});
    if (!files.setWritablePath(options.dataDir)) {
        std::cerr << "fizzlemoor: cannot create the data directory " << options.dataDir
                  << "; progress will not be saved (choose another with --data-dir)\n";
    }
}

// The game's start-up, inside the protected call: nothing when it failed (the error is printed).
std::unique_ptr<MyApp> startGame(const LaunchOptions& options, eng::Director& director) {
    if (options.lang) {
        g_langType = *options.lang;
    }
    config::apply(director);
    auto app = std::make_unique<MyApp>();
    if (!protectedCall([&app] { app->run(); })) {
        director.reset();
        return nullptr;
    }
    return app;
}

int playHeadless(const LaunchOptions& options, eng::Director& director) {
    eng::DriverOptions driver;
    driver.step = HEADLESS_STEP;
    driver.shot = [&director](const std::string& path) { return headlessShot(director, path); };
    driver.extensions = battleScriptCommands();
    driver.runExtension = runBattleScriptCommand;
    if (options.autoplayLevel) {
        AutoplaySettings settings{.level = *options.autoplayLevel};
        if (options.autoplayStyle) settings.style = *options.autoplayStyle;
        if (options.autoplayLimit) settings.limit = *options.autoplayLimit;
        return runAutoplay(settings, director, driver, std::cout, std::cerr);
    }
    if (options.scriptPath.empty()) {
        while (!director.isEnded() && eng::quitSignal() == 0) {
            director.mainLoop(HEADLESS_STEP);
        }
        return 0;
    }
    if (options.scriptPath == "-") {
        return eng::runPlayScript(std::cin, director, std::cout, std::cerr, driver);
    }
    std::ifstream script(options.scriptPath);
    if (!script) {
        std::cerr << "fizzlemoor: cannot read the script " << options.scriptPath << '\n';
        return eng::ScriptRunner::EXIT_MALFORMED;
    }
    return eng::runPlayScript(script, director, std::cout, std::cerr, driver);
}

int runHeadless(const LaunchOptions& options, eng::Director& director) {
    director.setAudioEngine(eng::AudioEngine::create(true));
    const std::unique_ptr<MyApp> app = startGame(options, director);
    if (!app) {
        return EXIT_START_FAILED;
    }
    const int code = playHeadless(options, director);
    // The scenes leave the stage while the game they belong to still exists.
    director.reset();
    return code;
}

int runWindowed(const LaunchOptions& options, eng::Director& director) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "fizzlemoor: cannot start SDL: " << SDL_GetError() << '\n';
        return 1;
    }
    // Without a display SDL falls back to its invisible drivers; playing unseen helps nobody unless asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() == nullptr ? "" : SDL_GetCurrentVideoDriver();
    if (std::getenv("SDL_VIDEODRIVER") == nullptr && (driver == "offscreen" || driver == "dummy")) {
        std::cerr << "fizzlemoor: no display found; --headless runs without one\n";
        SDL_Quit();
        return 1;
    }
    auto renderer = eng::SdlRenderer::create("Fizzlemoor", WINDOW_WIDTH, WINDOW_HEIGHT);
    if (!renderer) {
        std::cerr << "fizzlemoor: no window could be opened (is there a display?); --headless runs without one\n";
        SDL_Quit();
        return 1;
    }
    // Mouse positions come in window coordinates, so the fit is computed on those (not on HiDPI pixels).
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(renderer->getWindow(), &width, &height);
    const eng::Size window{static_cast<float>(width), static_cast<float>(height)};
    eng::Device::getInstance().setWindowSize(window);
    director.setFrameSize(window);
    director.setRenderer(std::move(renderer));
    director.setAudioEngine(eng::AudioEngine::create(false));
    const std::unique_ptr<MyApp> app = startGame(options, director);
    if (!app) {
        SDL_Quit();
        return EXIT_START_FAILED;
    }
    eng::SdlEventPump pump;
    eng::runRealTimeLoop(director, pump);
    director.reset();
    SDL_Quit();
    return 0;
}

}  // namespace

int runLauncher(int argc, char** argv, const LaunchDefaults& defaults) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = parseLaunchOptions(args, defaults, processEnvironment);
    if (const auto* error = std::get_if<LaunchOptionsError>(&parsed)) {
        std::cerr << "fizzlemoor: " << error->message << " (see --help)\n";
        return 2;
    }
    const LaunchOptions& options = std::get<LaunchOptions>(parsed);
    if (options.help) {
        std::cout << launchUsage();
        return 0;
    }
    if (options.checkData) {
        return checkGameData(options.resDir + "/config", std::cout) > 0 ? 1 : 0;
    }
    eng::installQuitSignals();
    g_launchOptions = &options;
    // A file-size limit must fail the write that passes it, as a full disk does, instead of killing the game.
    std::signal(SIGXFSZ, SIG_IGN);
    setUpFiles(options);
    eng::Device::getInstance().setPlatformId(options.platform);
    eng::Director& director = eng::Director::getInstance();
    const int code = options.headless ? runHeadless(options, director) : runWindowed(options, director);
    director.reset();
    g_launchOptions = nullptr;
    return eng::quitSignal() != 0 ? eng::quitSignalExitCode() : code;
}

}  // namespace fz
