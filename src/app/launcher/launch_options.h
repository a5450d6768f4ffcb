// The executable's command-line options: where data and resources live, headless play scripts, and the
// build settings used by tests and translators (seed, language, platform).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/launcher/autoplay/autoplay_style.h"

namespace fz {

// What the build knows without options: the resource trees next to the checkout.
struct LaunchDefaults {
    std::string resDir;
    std::string generatedResDir;
};

struct LaunchOptions {
    bool help = false;
    // Validate the level data and exit instead of playing.
    bool checkData = false;
    bool listLevels = false;
    std::string dataDir;
    std::string resDir;
    std::string generatedResDir;
    bool headless = false;
    // "-" reads the script from standard input; empty runs without one.
    std::string scriptPath;
    // With --headless, the reference player plays this level instead of a script.
    std::optional<int> autoplayLevel;
    // Which player plays (--autoplay-style, or --autoplay-idle for the idle hero); the strong one without it.
    std::optional<AutoplayStyle> autoplayStyle;
    // Battle seconds after which an undecided autoplay counts as not won (the player's own default without it).
    std::optional<int> autoplayLimit;
    // With --headless, every frame is visited and the largest drawn scale of each picture is written here.
    std::string drawnSizesPath;
    std::optional<std::uint64_t> seed;
    std::optional<int> lang;
    std::string platform = "windows";
};

struct LaunchOptionsError {
    std::string message;
};

// `environment` looks up a variable (XDG_DATA_HOME, HOME), giving nothing when unset; tests pass their own.
using EnvironmentLookup = std::optional<std::string> (*)(const char* name);

std::variant<LaunchOptions, LaunchOptionsError> parseLaunchOptions(const std::vector<std::string>& args,
                                                                   const LaunchDefaults& defaults,
                                                                   EnvironmentLookup environment);
std::optional<std::string> processEnvironment(const char* name);

// The --help text.
std::string launchUsage();

// The options of the running process, for the game to read its settings; set while the launcher runs.
inline const LaunchOptions* g_launchOptions = nullptr;

}  // namespace fz
