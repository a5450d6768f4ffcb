// scripts/play.sh hands its arguments to the game unchanged (`scripts/play.sh --lang 2` plays the English build).
// It runs here in a copy of the checkout whose installer, CMake and game only say what they were given.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "support/scratch_path.h"

namespace {

namespace fs = std::filesystem;

void writeScript(const fs::path& path, const std::string& body) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "#!/usr/bin/env bash\n" << body;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
}

TEST(PlayShellScript, PassesItsArgumentsToTheGame) {
    const fs::path root = test::scratchPath("fz_play_script");
    fs::create_directories(root / "scripts");
    fs::copy_file(fs::path(FZ_SOURCE_DIR) / "scripts" / "play.sh", root / "scripts" / "play.sh");
    writeScript(root / "scripts" / "install-deps.sh", "exit 0\n");
    writeScript(root / "bin" / "cmake", "exit 0\n");
    writeScript(root / "build" / "release" / "fizzlemoor", "printf '[%s]' \"$@\"\n");
    const std::string command = "PATH='" + (root / "bin").string() + "':\"$PATH\" bash '" +
                                (root / "scripts" / "play.sh").string() + "' --lang 2 'two words' 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
    EXPECT_EQ(pclose(pipe), 0) << output;
    EXPECT_EQ(output, "[--lang][2][two words]");
}

}  // namespace
