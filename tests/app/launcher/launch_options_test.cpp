/*
 * Runs parseLaunchOptions over argument lists, with fixed default directories and a fake
 * environment lookup, so that no result depends on the machine running the tests. The parser
 * returns a variant: LaunchOptions when the arguments make sense, LaunchOptionsError with a
 * message otherwise. The first two tests unpack the options directly, and the last one goes
 * through a table of faulty argument lists and compares the exact wording of each message.
 */
#include "app/launcher/launch_options.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace fz {
namespace {

const LaunchDefaults DEFAULTS{"/built/res", "/built/res-gen"};

// Answers for XDG_DATA_HOME alone. homeOnly below does the same for HOME, so each lookup leads the
// parser down one of its two ways to a data directory.
std::optional<std::string> withXdg(const char* name) {
    return std::string(name) == "XDG_DATA_HOME" ? std::optional<std::string>("/xdg") : std::nullopt;
}
std::optional<std::string> homeOnly(const char* name) {
    return std::string(name) == "HOME" ? std::optional<std::string>("/home/p") : std::nullopt;
}

TEST(LaunchOptions, DefaultsComeFromTheBuildAndTheEnvironment) {
    // The application's folder goes straight under XDG_DATA_HOME. With only HOME set, .local/share
    // comes in between, giving /home/p/.local/share/fizzlemoor.
    const auto xdg = std::get<LaunchOptions>(parseLaunchOptions({}, DEFAULTS, withXdg));
    EXPECT_EQ(xdg.dataDir, "/xdg/fizzlemoor");
    EXPECT_EQ(xdg.resDir, "/built/res");
    EXPECT_FALSE(xdg.headless);
    EXPECT_EQ(xdg.platform, "windows");
    const auto home = std::get<LaunchOptions>(parseLaunchOptions({}, DEFAULTS, homeOnly));
    EXPECT_EQ(home.dataDir, "/home/p/.local/share/fizzlemoor");
}

TEST(LaunchOptions, EveryOptionIsRead) {
    const auto o = std::get<LaunchOptions>(
        parseLaunchOptions({"--headless", "--script", "-", "--data-dir", "/d", "--res", "/r", "--seed", "42", "--lang",
                            "2", "--platform", "ios", "--drawn-sizes", "/s.txt"},
                           DEFAULTS, withXdg));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scriptPath, "-");
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.resDir, "/r");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.lang, 2);
    EXPECT_EQ(o.platform, "ios");
    EXPECT_EQ(o.drawnSizesPath, "/s.txt");
    // Autoplay needs a parse of its own because it cannot be combined with the --script used
    // above. Here --autoplay-idle sets the same style that "--autoplay-style idle" gives in the
    // loop below.
    const auto autoplay = std::get<LaunchOptions>(parseLaunchOptions(
        {"--headless", "--autoplay", "12", "--autoplay-idle", "--autoplay-limit", "90"}, DEFAULTS, withXdg));
    EXPECT_EQ(autoplay.autoplayLevel, 12);
    EXPECT_EQ(autoplay.autoplayStyle, AutoplayStyle::idle);
    EXPECT_EQ(autoplay.autoplayLimit, 90);
    for (const auto& [name, style] : {std::pair{"strong", AutoplayStyle::strong},
                                      {"casual", AutoplayStyle::casual},
                                      {"builder", AutoplayStyle::builder},
                                      {"idle", AutoplayStyle::idle}}) {
        const auto chosen = std::get<LaunchOptions>(
            parseLaunchOptions({"--headless", "--autoplay", "3", "--autoplay-style", name}, DEFAULTS, withXdg));
        EXPECT_EQ(chosen.autoplayStyle, style) << name;
    }
}

TEST(LaunchOptions, BadOptionsSayWhatIsWrong) {
    // A bare --script is reported for its missing value, not for the missing --headless: an
    // option's own value is checked before the combination of options. The cases about other rules
    // therefore pass --headless, so that its absence cannot produce the message instead.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--fast"}, "unknown option \"--fast\""},
        {{"--script"}, "--script needs a value"},
        {{"--script", "run.txt"}, "--script needs --headless"},
        {{"--seed", "-4"}, "--seed needs a whole number, not \"-4\""},
        {{"--lang", "en"}, "--lang takes 1 or 2, not \"en\""},
        {{"--platform", "linux"}, "--platform takes windows, android or ios, not \"linux\""},
        {{"--autoplay", "3"}, "--autoplay needs --headless"},
        {{"--drawn-sizes", "s.txt"}, "--drawn-sizes needs --headless"},
        {{"--headless", "--autoplay", "0"}, "--autoplay needs a level number, not \"0\""},
        {{"--headless", "--autoplay", "3", "--script", "-"}, "--autoplay and --script cannot be used together"},
        {{"--headless", "--autoplay-idle"}, "--autoplay-style, --autoplay-idle and --autoplay-limit need --autoplay"},
        {{"--headless", "--autoplay", "3", "--autoplay-style", "lazy"},
         "--autoplay-style takes strong, casual, builder or idle, not \"lazy\""},
        {{"--headless", "--autoplay", "3", "--autoplay-limit", "0"},
         "--autoplay-limit needs whole seconds from 1 to 86400, not \"0\""},
    };
    for (const auto& [args, message] : cases) {
        const auto parsed = parseLaunchOptions(args, DEFAULTS, withXdg);
        // Stops here on a wrongly accepted list, since std::get on the other alternative would
        // throw and hide which case failed.
        ASSERT_TRUE(std::holds_alternative<LaunchOptionsError>(parsed)) << message;
        EXPECT_EQ(std::get<LaunchOptionsError>(parsed).message, message);
    }
}

}  // namespace
}  // namespace fz
