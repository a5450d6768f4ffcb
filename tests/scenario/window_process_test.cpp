// The game as a process in a real window under a virtual display: the window wears the game's icon, and a window
// that another program destroys ends the game the way its close button does (exit code 0, the save whole).
#include <X11/Xatom.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scenario/game_process.h"
#include "support/virtual_display.h"

// Each test here gets a fresh game process, started by the fixture on the shared virtual display
// with its output sent to a file. The fixture keeps the process id and the X window id, and the
// tests act on that window through the test program's own X connection. A process id of 0 means
// there is nothing left to stop, so whoever reaps the child must clear it.
extern char** environ;

namespace {

using namespace std::chrono_literals;
using window_test::VirtualDisplay;

class WindowedGame : public testing::Test {
protected:
    void SetUp() override {
        // Asking for the display first also puts DISPLAY and SDL_VIDEODRIVER into this process's
        // environment, which the game inherits through environ below.
        if (!VirtualDisplay::instance().ready()) GTEST_SKIP() << VirtualDisplay::instance().failure();
        folder = scenario::gameFolder();
        scenario::fs::create_directories(folder);
        std::vector<std::string> args = {FZ_BINARY, "--data-dir", (folder / "data").string()};
        std::vector<char*> argv;
        // These pointers lead into the strings of args, so args must stay alive and unchanged
        // until the spawn.
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string log = (folder / "output.txt").string();
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Must follow the open above: stderr is duplicated from stdout once that already leads to
        // the log, so both share one file offset.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        ASSERT_EQ(posix_spawn(&pid, FZ_BINARY, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        window = findWindow();
        ASSERT_NE(window, 0UL) << "the game opened no window";
    }

    void TearDown() override {
        // kill with 0 would signal the test's whole process group.
        if (pid != 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }

    // The game's window, once it is mapped.
    ::Window findWindow() const {
        std::string found;
        // With --sync xdotool blocks until a window matches, so no polling is needed here.
        const std::string command = "xdotool search --sync --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null";
        if (FILE* pipe = popen(command.c_str(), "r")) {
            std::array<char, 64> line{};
            if (std::fgets(line.data(), line.size(), pipe) != nullptr) found = line.data();
            pclose(pipe);
        }
        // Only the first id is read; stoul stops at the newline, and no output gives 0, which
        // SetUp reports as no window.
        return found.empty() ? 0 : std::stoul(found);
    }

    // The exit code once the game has ended by itself, within `limit`; -1 otherwise.
    int exitCodeWithin(std::chrono::milliseconds limit) {
        int status = 0;
        // With WNOHANG waitpid gives 0 while the game still runs, and its pid once, when it reaps
        // it.
        const bool ended = window_test::within(
            limit, [] { std::this_thread::sleep_for(20ms); }, [&] { return waitpid(pid, &status, WNOHANG) == pid; });
        // The pid is kept here, so TearDown still stops a game that hangs.
        if (!ended) return -1;
        pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string output() const {
        std::ifstream in(folder / "output.txt");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    scenario::fs::path folder;
    pid_t pid = 0;
    ::Window window = 0;
};

TEST_F(WindowedGame, TheWindowWearsTheGamesIcon) {
    ::Display* x = VirtualDisplay::instance().x();
    const Atom icon = XInternAtom(x, "_NET_WM_ICON", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    ASSERT_EQ(
        XGetWindowProperty(x, window, icon, 0, 1 << 20, False, XA_CARDINAL, &type, &format, &count, &after, &data),
        Success);
    // Xlib hands back format 32 items as longs, even where a long has 64 bits, hence the cast
    // below.
    ASSERT_NE(data, nullptr) << "the window has no icon of its own";
    // Width, height, then one ARGB value a pixel, row by row.
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    ASSERT_GE(count, 2UL);
    const unsigned long width = values[0], height = values[1];
    EXPECT_EQ(width, 120UL);
    EXPECT_EQ(height, 120UL);
    ASSERT_EQ(count, 2 + width * height);
    // For 120 x 120 this is item 2 + 60 * 120 + 60 = 7262 of 14402.
    const unsigned long centre = values[2 + (height / 2) * width + width / 2];
    // The mask drops whatever a 64-bit long holds above the 32-bit value, leaving alpha after the
    // shift.
    EXPECT_EQ((centre & 0xffffffffUL) >> 24, 0xffUL) << "the icon's middle is not drawn";
    XFree(data);
}

TEST_F(WindowedGame, AWindowDestroyedByAnotherProgramEndsTheGameCleanly) {
    const scenario::fs::path save = folder / "data" / "fizzlemoor.db";
    ASSERT_TRUE(window_test::within(
        10s, [] { std::this_thread::sleep_for(20ms); }, [&] { return scenario::fs::exists(save); }));
    // The game draws into the window when it goes.
    ASSERT_TRUE(window_test::within(
        10s, [] { std::this_thread::sleep_for(20ms); },
        [&] { return window_test::screenPixel(window, 640, 360) != 0; }));
    ::Display* x = VirtualDisplay::instance().x();
    XDestroyWindow(x, window);
    // Sends the buffered request and waits until the server has handled it.
    XSync(x, False);
    EXPECT_EQ(exitCodeWithin(10s), 0) << output();
    EXPECT_EQ(output().find("BadWindow"), std::string::npos) << output();

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(save.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::string check;
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += values[0];
            return 0;
        },
        &check, nullptr);
    // Stays 0 when the query fails, so a missing table fails the test as an empty one does.
    int rows = 0;
    sqlite3_exec(
        db, "SELECT count(*) FROM tbl_kv",
        [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = std::atoi(values[0]);
            return 0;
        },
        &rows, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(check, "ok");
    EXPECT_GT(rows, 0);
}

}  // namespace
