// A headless run ends on Ctrl-C and on a polite kill with the shell's exit codes, also in the middle of a long wait.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "scenario/game_process.h"

extern char** environ;

namespace {

// Starts the game on the script, waits for the first line it prints, signals it and gives its exit status.
int signalledRun(int signal) {
    const scenario::fs::path dir = scenario::gameFolder();
    scenario::fs::create_directories(dir);
    const std::string script = (dir / "s.txt").string();
    std::ofstream(script) << "scene\nwait 86400\n";
    const std::string data = (dir / "data").string();
    std::vector<std::string> args = {FZ_BINARY, "--headless", "--data-dir", data, "--script", script};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, FZ_BINARY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) return -1;
    // The scene's name comes after start-up, once the script runs its frames.
    FILE* printed = fdopen(out[0], "r");
    char line[256];
    const bool started = std::fgets(line, sizeof line, printed) != nullptr;
    kill(pid, signal);
    int status = 0;
    waitpid(pid, &status, 0);
    std::fclose(printed);
    return started && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(QuitSignal, EndsAHeadlessRunWithTheShellsExitCode) {
    EXPECT_EQ(signalledRun(SIGINT), 130);
    EXPECT_EQ(signalledRun(SIGTERM), 143);
}

}  // namespace
