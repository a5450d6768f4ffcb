// The level tool reproduces the committed level data from the recipes, byte for byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test runs the level tool through the shell on a recipe folder, lets it write into a scratch
// folder under the system's temporary directory, and then reads what it left there. The folder
// names carry the process id, so test processes running side by side do not mix their output.
// Success and failure are judged by the exit status first, then by file contents or the text on
// stderr.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tool's command line for a recipe folder, with the shipped object tables.
std::string levelgenCommand(const fs::path& recipes, const fs::path& out) {
    // The output folder comes last, and callers append their own redirections after it.
    return std::string(FZ_LEVELGEN) + " " + recipes.string() + " " + std::string(FZ_SOURCE_DIR) +
           "/res/config/common.json " + out.string();
}

// Picks out the files in res/config that must come from a recipe; others there, such as the tool's
// input common.json, are ignored.
bool isGenerated(const std::string& name) {
    return name == "main.json" || name == "images_list.json" || name.starts_with("instance_") ||
           name.starts_with("tollgate_tiled_");
}

TEST(LevelTool, RegeneratingFromTheRecipesReproducesTheCommittedFiles) {
    const fs::path source(FZ_SOURCE_DIR);
    const fs::path out = fs::temp_directory_path() / ("fz_levelgen_" + std::to_string(::getpid()));
    // A file left from an earlier run would be taken for output of this one.
    fs::remove_all(out);
    fs::create_directories(out);
    const std::string command = levelgenCommand(source / "tools/levelgen/recipes", out);
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    // Remembered for the reverse check below, which finds committed files the tool no longer
    // writes.
    std::set<std::string> produced;
    for (const auto& entry : fs::directory_iterator(out)) {
        const std::string name = entry.path().filename().string();
        produced.insert(name);
        const fs::path committed = source / "res/config" / name;
        ASSERT_TRUE(fs::exists(committed)) << name << " is generated but not committed";
        // Compared inside EXPECT_TRUE so that a mismatch prints the name and not two whole files.
        EXPECT_TRUE(readFile(entry.path()) == readFile(committed)) << name << " differs from its recipe's output";
    }
    for (const auto& entry : fs::directory_iterator(source / "res/config")) {
        const std::string name = entry.path().filename().string();
        if (isGenerated(name)) {
            EXPECT_TRUE(produced.count(name)) << name << " has no recipe";
        }
    }
    // An instance_ and a tollgate_tiled_ file for each of 85 levels, plus main.json and
    // images_list.json: 172.
    EXPECT_EQ(produced.size(), 85u * 2 + 2);
    fs::remove_all(out);
}

TEST(LevelTool, ABrokenRecipeIsNamedAndFails) {
    struct Case {
        const char* recipe;
        const char* message;
    };
    const Case cases[] = {
        {"bad_recipe", "levels.json: level 7: hero at 30,2 is off the map"},
        // A kind the tool has no kill reward for is refused, not paid as some other kind.
        {"bad_enemy_recipe", "levels.json: level 6: unknown enemy kind \"jellyfish\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        const fs::path out = fs::temp_directory_path() / ("fz_levelgen_bad_" + std::to_string(::getpid()));
        // The folder must exist before the command runs, as the shell opens err.txt in it before
        // starting the tool.
        fs::create_directories(out);
        const std::string command =
            levelgenCommand(fs::path(FZ_TEST_FIXTURES) / "levels" / c.recipe, out) + " 2>" + (out / "err.txt").string();
        // Not an ASSERT, so the message is still checked and the folder still removed when the
        // tool wrongly succeeds.
        EXPECT_NE(std::system(command.c_str()), 0);
        const std::string err = readFile(out / "err.txt");
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        fs::remove_all(out);
    }
}

TEST(LevelTool, ATuningLineOverridesItsLevelsRecipe) {
    const fs::path out = fs::temp_directory_path() / ("fz_levelgen_tuned_" + std::to_string(::getpid()));
    fs::create_directories(out);
    const std::string command = levelgenCommand(fs::path(FZ_TEST_FIXTURES) / "levels/tuned", out) + " >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // Plain auto copies the level's row out of the parsed document, which is gone at the end of
    // this statement.
    const auto main = nlohmann::json::parse(readFile(out / "main.json"))["main"]["1"];
    EXPECT_EQ(main["playerHP"], 60);
    EXPECT_EQ(main["taskID"], nlohmann::json::parse("[1, 3, 4]"));
    EXPECT_EQ(main["taskData"][2]["time"], 75);
    // Half the coins of the first difficulty step: 250 to start with and 55 for the next stage, rounded.
    const auto instance = nlohmann::json::parse(readFile(out / "instance_1.json"));
    EXPECT_EQ(instance["stage"][0]["coin"], 125);
    // Half of 55 is 27.5, which goes up to 28; cutting off the fraction would give 27.
    EXPECT_EQ(instance["stage"][1]["coin"], 28);
    fs::remove_all(out);
}

}  // namespace
