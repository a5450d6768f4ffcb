// Runs the built game as a process, the way CI and people drive it headless.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int code;
    std::string output;
};

// The script is written to a file so that the command line stays free of user text.
RunResult runGame(const std::string& arguments, const std::string& script = {}) {
    // One folder per test: ctest runs the tests of this file side by side.
    const fs::path dir =
        fs::temp_directory_path() /
        ("fz_headless_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir);
    const fs::path scriptFile = dir / "s.txt";
    std::ofstream(scriptFile) << script;
    const std::string command = std::string(FZ_BINARY) + " --data-dir " + (dir / "data").string() + " " + arguments +
                                (script.empty() ? "" : " --script " + scriptFile.string()) + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer{};
    while (pipe != nullptr && fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        output += buffer.data();
    }
    const int status = pipe == nullptr ? -1 : pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(HeadlessRun, DumpShowsTheFirstScene) {
    const RunResult run = runGame("--headless", "frames 2\nscene\ndump\nexpect-scene game_counsel_scene\n");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("game_counsel_scene\n0 Scene name=\"game_counsel_scene\" tag=-1 visible=1 "
                              "pos=(0.0,0.0) center=(960.0,540.0)\n"),
              std::string::npos)
        << run.output;
}

TEST(HeadlessRun, ExitCodesTellMalformedScriptsFromFailedExpectations) {
    const RunResult malformed = runGame("--headless", "wait 1\nhop\n");
    EXPECT_EQ(malformed.code, 2);
    EXPECT_NE(malformed.output.find("script:2: unknown command \"hop\""), std::string::npos) << malformed.output;
    const RunResult failed = runGame("--headless", "expect-scene battle\n");
    EXPECT_EQ(failed.code, 3);
    EXPECT_NE(failed.output.find("script:1: expected scene \"battle\""), std::string::npos) << failed.output;
    const RunResult missing = runGame("--headless --script /nonexistent/fz_script.txt");
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.output.find("cannot read the script /nonexistent/fz_script.txt"), std::string::npos);
}

TEST(HeadlessRun, HelpListsEveryOptionAndBadOptionsAreRefused) {
    const RunResult help = runGame("--help");
    EXPECT_EQ(help.code, 0);
    for (const char* option : {"--data-dir", "--res", "--headless", "--script", "--seed", "--lang", "--platform"}) {
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    }
    const RunResult bad = runGame("--lang 3");
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.output.find("--lang takes 1 or 2"), std::string::npos) << bad.output;
}

}  // namespace
