/*
 * Turns the command-line arguments into a LaunchOptions or into the first error found. One pass
 * over the arguments reads and checks each value by itself; the rules between options follow once
 * all are known, so their order on the command line does not matter. The data directory is settled
 * last, from the environment, which comes in as a function so that a caller can supply its own
 * lookup in place of processEnvironment().
 */
#include "app/launcher/launch_options.h"

#include <charconv>
#include <cstdlib>

#include "engine/platform/device.h"

namespace fz {

namespace {

// A variable that is set but empty counts as unset; otherwise the path would begin at the root, as
// "/fizzlemoor". The directory is only named here, not created.
std::string defaultDataDir(EnvironmentLookup environment) {
    if (const auto xdg = environment("XDG_DATA_HOME"); xdg && !xdg->empty()) {
        return *xdg + "/fizzlemoor";
    }
    if (const auto home = environment("HOME"); home && !home->empty()) {
        return *home + "/.local/share/fizzlemoor";
    }
    // Without a home the working directory still gives the game somewhere to keep its database.
    return ".fizzlemoor";
}

// The number must fill the whole text: for "12x" from_chars stops at the x, so ptr is not end and
// the parse fails. Leading spaces, a plus sign, an empty text and a value too large for T fail as
// well.
template <class T>
bool parseWhole(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

}  // namespace

// The null check must come first, since a std::string cannot be built from a null pointer. A
// variable set to nothing comes back as an empty string, not as nullopt.
std::optional<std::string> processEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

// This text is kept by hand beside parseLaunchOptions(), so a new option or a changed range has to
// be entered in both. The default limit of 1200 is only quoted here; the parser leaves
// autoplayLimit unset when the option is absent.
std::string launchUsage() {
    return "Usage: fizzlemoor [options]\n"
           "\n"
           "Without options the game opens a window and plays.\n"
           "\n"
           "  --data-dir DIR    where the saved game (fizzlemoor.db) lives\n"
           "                    (default: $XDG_DATA_HOME/fizzlemoor, else ~/.local/share/fizzlemoor)\n"
           "  --res DIR         the resource root (default: the resources of this build)\n"
           "  --headless        no window and no sound; frames run at a fixed step of 1/60 s until the\n"
           "                    script ends or the game exits\n"
           "  --script FILE     with --headless, a play script to run, one command a line ('-' reads\n"
           "                    standard input):\n"
           "                      wait S | frames N | tap X Y | press X Y | move X Y | release X Y\n"
           "                      drag X1 Y1 X2 Y2 S | key back|home | shot FILE.png | dump | scene\n"
           "                      expect-scene NAME | quit        (# starts a comment)\n"
           "                    coordinates are design pixels, 1920 x 1080 with y up; exit code 2 for a\n"
           "                    malformed line, 3 when expect-scene fails\n"
           "  --autoplay LEVEL  with --headless, the reference player plays LEVEL until its result is\n"
           "                    saved and prints 'autoplay level=N result=won|lost stars=S time=T hp=H\n"
           "                    towers=K' (exit code 0 on a win)\n"
           "  --autoplay-style strong|casual|builder|idle\n"
           "                    with --autoplay, the player: the strong reference player (default), a\n"
           "                    casual one, a builder who never walks the hero, or an idle hero\n"
           "  --autoplay-idle   the same as --autoplay-style idle\n"
           "  --autoplay-limit S\n"
           "                    battle seconds after which an undecided autoplay is lost (default 1200)\n"
           "  --drawn-sizes FILE\n"
           "                    with --headless, visit every frame as a window would and write, for each\n"
           "                    picture drawn, the largest design units one of its pixels covered across\n"
           "                    and down (for the asset forge's picture sizes)\n"
           "  --seed N          fix the random seed\n"
           "  --lang 1|2        the text language\n"
           "  --platform windows|android|ios\n"
           "                    the platform the game believes it runs on\n"
           "  --check-data      check every level's data, print each problem found and exit\n"
           "                    (exit code 1 when there is one)\n"
           "  --list-levels     print the levels a player can reach, one a line, and exit\n"
           "  --help            show this text\n";
}

// The list must not hold the program's name, which would be refused as an unknown option. When an
// option is repeated, the last value wins.
std::variant<LaunchOptions, LaunchOptionsError> parseLaunchOptions(const std::vector<std::string>& args,
                                                                   const LaunchDefaults& defaults,
                                                                   EnvironmentLookup environment) {
    LaunchOptions options;
    options.resDir = defaults.resDir;
    options.generatedResDir = defaults.generatedResDir;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i on to the value, so the loop does not read it as an option; it must be called
        // once per option. The next argument is taken whatever it looks like, which lets "--script
        // -" through.
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                return std::nullopt;
            }
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after --help, so a bad option later in the list is still an error.
            // The flag lifts the three checks for --headless below.
            options.help = true;
        } else if (arg == "--check-data") {
            options.checkData = true;
        } else if (arg == "--list-levels") {
            options.listLevels = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--autoplay-idle") {
            // Shares its field with --autoplay-style, so whichever of the two comes last decides.
            options.autoplayStyle = AutoplayStyle::idle;
        } else if (arg == "--data-dir" || arg == "--res" || arg == "--script" || arg == "--seed" || arg == "--lang" ||
                   arg == "--platform" || arg == "--autoplay" || arg == "--autoplay-limit" ||
                   arg == "--autoplay-style" || arg == "--drawn-sizes") {
            const auto v = value();
            // An empty value is refused because the checks after the loop take an empty path to
            // mean that the option was not given.
            if (!v || v->empty()) {
                return LaunchOptionsError{arg + " needs a value"};
            }
            if (arg == "--data-dir") {
                options.dataDir = *v;
            } else if (arg == "--res") {
                options.resDir = *v;
            } else if (arg == "--script") {
                options.scriptPath = *v;
            } else if (arg == "--autoplay") {
                int level = 0;
                // "0", "-3" and "7a" are all refused here; whether the level exists is not
                // checked.
                if (!parseWhole(*v, level) || level < 1) {
                    return LaunchOptionsError{"--autoplay needs a level number, not \"" + *v + "\""};
                }
                options.autoplayLevel = level;
            } else if (arg == "--autoplay-style") {
                options.autoplayStyle = autoplayStyleNamed(*v);
                if (!options.autoplayStyle) {
                    return LaunchOptionsError{"--autoplay-style takes strong, casual, builder or idle, not \"" + *v +
                                              "\""};
                }
            } else if (arg == "--autoplay-limit") {
                int seconds = 0;
                // Both ends are accepted: 1 and 86400 pass, 0 and 86401 do not.
                if (!parseWhole(*v, seconds) || seconds < 1 || seconds > 86400) {
                    return LaunchOptionsError{"--autoplay-limit needs whole seconds from 1 to 86400, not \"" + *v +
                                              "\""};
                }
                options.autoplayLimit = seconds;
            } else if (arg == "--drawn-sizes") {
                options.drawnSizesPath = *v;
            } else if (arg == "--seed") {
                std::uint64_t seed = 0;
                // The type is unsigned, so "-1" is refused, while "0" is a valid seed.
                if (!parseWhole(*v, seed)) {
                    return LaunchOptionsError{"--seed needs a whole number, not \"" + *v + "\""};
                }
                options.seed = seed;
            } else if (arg == "--lang") {
                // Compared as text, so "01" is refused although it equals 1 as a number.
                if (*v != "1" && *v != "2") {
                    return LaunchOptionsError{"--lang takes 1 or 2, not \"" + *v + "\""};
                }
                options.lang = *v == "1" ? 1 : 2;
            } else {
                // This last branch stands for --platform without naming it: an option added to the
                // list above without its own branch would be handled as a platform.
                if (!eng::Device::isKnownPlatformId(*v)) {
                    return LaunchOptionsError{"--platform takes windows, android or ios, not \"" + *v + "\""};
                }
                options.platform = *v;
            }
        } else {
            return LaunchOptionsError{"unknown option \"" + arg + "\""};
        }
    }
    if (!options.scriptPath.empty() && !options.headless && !options.help) {
        // Scripts step a fixed clock; a window runs on the wall clock, where their timings would mean nothing.
        return LaunchOptionsError{"--script needs --headless"};
    }
    if (options.autoplayLevel && !options.headless && !options.help) {
        return LaunchOptionsError{"--autoplay needs --headless"};
    }
    if (!options.drawnSizesPath.empty() && !options.headless && !options.help) {
        return LaunchOptionsError{"--drawn-sizes needs --headless"};
    }
    if (options.autoplayLevel && !options.scriptPath.empty()) {
        return LaunchOptionsError{"--autoplay and --script cannot be used together"};
    }
    // These options only shape an autoplay run, so giving them alone is reported instead of being
    // silently ignored.
    if ((options.autoplayStyle || options.autoplayLimit) && !options.autoplayLevel) {
        return LaunchOptionsError{"--autoplay-style, --autoplay-idle and --autoplay-limit need --autoplay"};
    }
    // Empty can only mean that --data-dir was not given, so the environment is not consulted when
    // the user named a directory.
    if (options.dataDir.empty()) {
        options.dataDir = defaultDataDir(environment);
    }
    return options;
}

}  // namespace fz
