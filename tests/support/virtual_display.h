// A virtual X display with a window manager for the tests that need a real window: Xvfb and openbox, started for
// the test program (ctest runs each test as a program of its own) and stopped with it. The tests' own X
// connection stands for another program: it reads the screen, and xdotool moves the mouse and the window. Where
// no display can start, the tests are skipped with the reason.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace window_test {

class VirtualDisplay {
public:
    // Starts the display on first use; a test whose display is not ready skips with failure() as the reason.
    static VirtualDisplay& instance();
    ~VirtualDisplay();

    bool ready() const { return _x != nullptr; }
    const std::string& failure() const { return _failure; }
    ::Display* x() const { return _x; }

private:
    VirtualDisplay();
    bool startServer();
    bool startWindowManager();

    pid_t _server = 0;
    pid_t _manager = 0;
    ::Display* _x = nullptr;
    std::string _failure;
};

// Calls `step` until `done` holds, at most `limit` of real time (the X server answers in its own time).
inline bool within(std::chrono::milliseconds limit, const std::function<void()>& step,
                   const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        step();
    }
    return true;
}

namespace detail {

// Starts `args` from the PATH with its output thrown away; 0 when it cannot start.
inline pid_t spawn(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : 0;
}

inline void stop(pid_t& pid) {
    if (pid == 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = 0;
}

}  // namespace detail

inline VirtualDisplay& VirtualDisplay::instance() {
    static VirtualDisplay display;
    return display;
}

inline VirtualDisplay::VirtualDisplay() {
    if (startServer() && startWindowManager()) {
        setenv("SDL_VIDEODRIVER", "x11", 1);
        return;
    }
    if (_x != nullptr) XCloseDisplay(_x);
    _x = nullptr;
    detail::stop(_manager);
    detail::stop(_server);
}

inline VirtualDisplay::~VirtualDisplay() {
    if (_x != nullptr) XCloseDisplay(_x);
    detail::stop(_manager);
    detail::stop(_server);
}

inline bool VirtualDisplay::startServer() {
    // Xvfb picks a free display number and writes it to the pipe, so tests running side by side never meet.
    int fds[2];
    if (pipe(fds) != 0) {
        _failure = "no pipe for Xvfb";
        return false;
    }
    _server = detail::spawn(
        {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "2560x1600x24", "-nolisten", "tcp"});
    close(fds[1]);
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    char c = 0;
    while (_server != 0 && poll(&wait, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
        _failure = "no virtual display: Xvfb did not start (scripts/install-deps.sh installs it)";
        return false;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    _x = XOpenDisplay(nullptr);
    if (_x == nullptr) _failure = "the virtual display :" + number + " does not answer";
    return _x != nullptr;
}

inline bool VirtualDisplay::startWindowManager() {
    _manager = detail::spawn({"openbox", "--sm-disable"});
    if (_manager == 0) {
        _failure = "no window manager: openbox did not start (scripts/install-deps.sh installs it)";
        return false;
    }
    // The manager is up once it names its check window on the root.
    const Atom check = XInternAtom(_x, "_NET_SUPPORTING_WM_CHECK", False);
    const bool up = within(
        std::chrono::seconds(10), [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); },
        [&] {
            Atom type = 0;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            XGetWindowProperty(_x, DefaultRootWindow(_x), check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                               &data);
            if (data != nullptr) XFree(data);
            return count > 0;
        });
    if (!up) {
        _failure = "openbox did not take the display";
        return false;
    }
    // It names its window before it serves requests, and a window asked to show while it starts is never shown:
    // a window of our own is asked again until it shows, and then the game's windows will.
    const ::Window probe = XCreateSimpleWindow(_x, DefaultRootWindow(_x), 0, 0, 8, 8, 0, 0, 0);
    XSelectInput(_x, probe, StructureNotifyMask);
    bool mapped = false;
    within(
        std::chrono::seconds(10),
        [&] {
            XMapWindow(_x, probe);
            XFlush(_x);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        },
        [&] {
            while (!mapped && XPending(_x) > 0) {
                XEvent event;
                XNextEvent(_x, &event);
                mapped = event.type == MapNotify && event.xmap.window == probe;
            }
            return mapped;
        });
    XDestroyWindow(_x, probe);
    XSync(_x, False);
    if (!mapped) _failure = "openbox maps no window";
    return mapped;
}

// The X11 id of an SDL window.
inline ::Window xWindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11 ? info.info.x11.window : 0;
}

// Runs xdotool with these arguments; true when it succeeded.
inline bool xdotool(const std::string& arguments) {
    return std::system(("xdotool " + arguments + " >/dev/null 2>&1").c_str()) == 0;
}

// The colour of a pixel of the window as the screen shows it (0xRRGGBB).
inline unsigned long screenPixel(::Window window, int x, int y) {
    ::Display* display = VirtualDisplay::instance().x();
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffffUL;
    XDestroyImage(image);
    return pixel;
}

}  // namespace window_test
