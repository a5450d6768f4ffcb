// Runs the built game as a child process with a play script and a data folder of its own, and collects what it
// printed and how it ended.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/scratch_path.h"

namespace scenario {

namespace fs = std::filesystem;

struct RunResult {
    int code;
    std::string output;
};

// One folder per test and process, named after the test: tests run side by side, here and in other checkouts.
// Its "data" folder holds the saved game.
inline fs::path gameFolder() {
    return test::scratchPath("fz_headless_" +
                             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
}

// The script is written to a file so that the command line stays free of user text.
inline RunResult runGame(const std::string& arguments, const std::string& script = {}) {
    const fs::path dir = gameFolder();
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

}  // namespace scenario
