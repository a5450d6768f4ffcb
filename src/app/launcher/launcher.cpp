/*
 * Turns the command line into a process exit code. runLauncher first answers the options that only
 * print or check something, before the director is touched; other runs publish the options
 * globally, set up files and platform, and go on to runHeadless or runWindowed. Both prepare what
 * the game needs (audio, and a renderer where one is used) before startGame builds and runs MyApp.
 * Both also reset the director before their MyApp goes out of scope, an order that any change here
 * has to keep.
 */
#include "app/launcher/launcher.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/config.h"
#include "app/data_check/data_check.h"
#include "app/game/config/lang_config.h"
#include "app/launcher/autoplay/reference_player.h"
#include "app/launcher/battle_commands.h"
#include "app/launcher/headless_shot.h"
#include "app/launcher/level_list.h"
#include "app/my_app.h"
#include "app/trackback.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/core/file_utils.h"
#include "engine/driver/script_runner.h"
#include "engine/platform/device.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/lost_window.h"
#include "engine/platform/picture_memory.h"
#include "engine/platform/quit_signals.h"
#include "engine/platform/sdl_event_pump.h"
#include "engine/render/drawn_sizes.h"
#include "engine/render/image.h"
#include "engine/render/null_renderer.h"
#include "engine/render/resource_path.h"
#include "engine/render/sdl_renderer.h"

namespace fz {

namespace {

// Headless frames advance the game by this fixed step whatever the real time spent, so 60 frames
// are one second of play.
constexpr float HEADLESS_STEP = 1.0f / 60.0f;
constexpr int WINDOW_WIDTH = 1280;
constexpr int WINDOW_HEIGHT = 720;
constexpr int EXIT_START_FAILED = 1;
constexpr const char* WINDOW_ICON = "image/fizzlemoor_icon.png";

// A data directory that cannot be created is only reported: the run goes on, without saved
// progress.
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
    // Stored before app->run(), because the search paths and the text tables are both chosen from
    // g_langType. Without the option the global keeps its value.
    if (options.lang) {
        g_langType = *options.lang;
    }
    config::apply(director);
    auto app = std::make_unique<MyApp>();
    if (!protectedCall([&app] { app->run(); })) {
        // The director lets go of the scenes while the half-started app still exists; app is
        // destroyed on the return below.
        director.reset();
        return nullptr;
    }
    return app;
}

// The first match decides: an autoplay level wins over a script, an empty script path plays
// freely, "-" reads standard input, and anything else is opened as a file.
int playHeadless(const LaunchOptions& options, eng::Director& director) {
    eng::DriverOptions driver;
    driver.step = HEADLESS_STEP;
    driver.shot = [&director](const std::string& path) { return headlessShot(director, path); };
    driver.extensions = battleScriptCommands();
    driver.runExtension = runBattleScriptCommand;
    if (options.autoplayLevel) {
        // Only options that were given overwrite the settings, so the defaults of AutoplaySettings
        // hold for the rest.
        AutoplaySettings settings{.level = *options.autoplayLevel};
        if (options.autoplayStyle) settings.style = *options.autoplayStyle;
        if (options.autoplayLimit) settings.limit = *options.autoplayLimit;
        return runAutoplay(settings, director, driver, std::cout, std::cerr);
    }
    if (options.scriptPath.empty()) {
        // Nothing drives the game here, so the loop lasts until the director ends or a quit signal
        // comes; runLauncher then swaps the 0 for the signal's own exit code.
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
        // An unreadable script ends with the same code as a malformed one.
        return eng::ScriptRunner::EXIT_MALFORMED;
    }
    return eng::runPlayScript(script, director, std::cout, std::cerr, driver);
}

// Frames are visited by a renderer that draws nothing and records what it is asked to draw.
void surveyDrawnSizes(eng::Director& director, eng::DrawnSizes& survey) {
    // The renderer is handed the address of the survey, which belongs to runHeadless and is
    // written out there once the play is over.
    auto renderer = std::make_unique<eng::NullRenderer>(eng::Director::DESIGN_SIZE, false);
    renderer->setDrawnSizes(&survey);
    director.setRenderer(std::move(renderer));
}

bool writeDrawnSizes(const eng::DrawnSizes& survey, const std::string& path) {
    std::ofstream out(path);
    survey.write(out);
    // One test covers opening, writing and flushing, because a stream that failed earlier stays
    // failed. The flush brings out errors that would otherwise wait in the buffer.
    if (out.flush()) return true;
    std::cerr << "fizzlemoor: cannot write the drawn sizes to " << path << '\n';
    return false;
}

int runHeadless(const LaunchOptions& options, eng::Director& director) {
    eng::returnFreedPicturesToTheSystem();
    director.setAudioEngine(eng::AudioEngine::create(true));
    eng::DrawnSizes survey;
    // Installed before startGame, so that the frames are recorded from the first one on.
    if (!options.drawnSizesPath.empty()) surveyDrawnSizes(director, survey);
    const std::unique_ptr<MyApp> app = startGame(options, director);
    if (!app) {
        return EXIT_START_FAILED;
    }
    int code = playHeadless(options, director);
    // The sizes are written even after a failed play. A failed write turns code 0 into 1 but
    // leaves another code alone: 3 stays 3.
    if (!options.drawnSizesPath.empty() && !writeDrawnSizes(survey, options.drawnSizesPath) && code == 0) code = 1;
    // The scenes leave the stage while the game they belong to still exists.
    director.reset();
    return code;
}

// The icon is optional: when it is not found or cannot be decoded, a line is printed and the
// window keeps going without it.
void showGameIcon(eng::SdlRenderer& window) {
    const std::string path = eng::resolveResourcePath(WINDOW_ICON);
    std::string error;
    const auto icon = path.empty() ? std::nullopt : eng::decodeImageFile(path, error);
    if (!icon) {
        std::cerr << "fizzlemoor: no window icon " << WINDOW_ICON << (error.empty() ? "" : ": " + error) << '\n';
        return;
    }
    window.setIcon(*icon);
}

// Once SDL_Init has succeeded, each early return has to call SDL_Quit itself.
int runWindowed(const LaunchOptions& options, eng::Director& director) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "fizzlemoor: cannot start SDL: " << SDL_GetError() << '\n';
        return 1;
    }
    // Without a display SDL falls back to its invisible drivers; playing unseen helps nobody unless asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() == nullptr ? "" : SDL_GetCurrentVideoDriver();
    // A driver named in SDL_VIDEODRIVER is a deliberate choice, so SDL_VIDEODRIVER=dummy plays
    // unseen while an automatic fallback to dummy stops here.
    if (std::getenv("SDL_VIDEODRIVER") == nullptr && (driver == "offscreen" || driver == "dummy")) {
        std::cerr << "fizzlemoor: no display found; --headless runs without one\n";
        SDL_Quit();
        return 1;
    }
    auto renderer = eng::SdlRenderer::create("Fizzlemoor", WINDOW_WIDTH, WINDOW_HEIGHT, {});
    if (!renderer) {
        std::cerr << "fizzlemoor: no window could be opened (is there a display?); --headless runs without one\n";
        SDL_Quit();
        return 1;
    }
    // SDL's own software renderer (where there is no graphics driver) reads outside its pictures' memory, which
    // pages of their own would turn into a crash.
    SDL_RendererInfo drawing{};
    SDL_GetRendererInfo(SDL_GetRenderer(renderer->getWindow()), &drawing);
    if ((drawing.flags & SDL_RENDERER_SOFTWARE) == 0) {
        eng::returnFreedPicturesToTheSystem();
    }
    // Mouse positions come in window coordinates, so the fit is computed on those (not on HiDPI pixels).
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(renderer->getWindow(), &width, &height);
    const eng::Size window{static_cast<float>(width), static_cast<float>(height)};
    eng::Device::getInstance().setWindowSize(window);
    // Has to precede startGame, since MainModel judges the screen's shape from the director's
    // visible size when it is constructed.
    director.setFrameSize(window);
    showGameIcon(*renderer);
    eng::SdlEventPump pump;
    pump.watchWindow(renderer->getWindow());
    // The icon, the window watch and the pacer all use the renderer, so they come before the move
    // below, which leaves the local pointer empty.
    eng::RealTimeLoop loop(director, pump, eng::pacerFor(*renderer));
    director.setRenderer(std::move(renderer));
    director.setAudioEngine(eng::AudioEngine::create(false));
    const std::unique_ptr<MyApp> app = startGame(options, director);
    if (!app) {
        SDL_Quit();
        return EXIT_START_FAILED;
    }
    loop.run();
    // The scenes go first, while both the app and SDL are still there.
    director.reset();
    // SDL would free a window another program destroyed and wait for it forever; the process ends instead.
    if (!eng::windowLost()) SDL_Quit();
    return 0;
}

}  // namespace

int runLauncher(int argc, char** argv, const LaunchDefaults& defaults) {
    // argv[0] is the program's name and is left out, which needs argc to be at least 1.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = parseLaunchOptions(args, defaults, processEnvironment);
    if (const auto* error = std::get_if<LaunchOptionsError>(&parsed)) {
        std::cerr << "fizzlemoor: " << error->message << " (see --help)\n";
        // Wrong options end with 2, apart from the 1 of a failed start.
        return 2;
    }
    const LaunchOptions& options = std::get<LaunchOptions>(parsed);
    if (options.help) {
        std::cout << launchUsage();
        return 0;
    }
    if (options.checkData) {
        // The exit code only says whether there were findings: a result of 5 also gives 1.
        return checkGameData(options.resDir + "/config", std::cout) > 0 ? 1 : 0;
    }
    if (options.listLevels) {
        return printPlayableLevels(options.resDir + "/config", std::cout, std::cerr);
    }
    eng::installQuitSignals();
    // Points into the local `parsed`, so it is cleared again before this function returns.
    // MainCtrl::start reads the seed through it.
    g_launchOptions = &options;
    // A file-size limit must fail the write that passes it, as a full disk does, instead of killing the game.
    std::signal(SIGXFSZ, SIG_IGN);
    setUpFiles(options);
    eng::Device::getInstance().setPlatformId(options.platform);
    eng::Director& director = eng::Director::getInstance();
    const int code = options.headless ? runHeadless(options, director) : runWindowed(options, director);
    // Covers the early failures of runWindowed, which return without a reset.
    director.reset();
    g_launchOptions = nullptr;
    // A quit signal overrides the code of the run, even a successful one.
    return eng::quitSignal() != 0 ? eng::quitSignalExitCode() : code;
}

}  // namespace fz
