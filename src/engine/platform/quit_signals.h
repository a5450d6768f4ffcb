// SIGINT and SIGTERM as a request to end the game. SDL's own handlers would turn them into a quit event that a
// headless run never reads, so the game installs these before SDL starts and every loop asks them each frame.
#pragma once

namespace eng {

// Installs the handlers and tells SDL to leave the signals alone; call once, before SDL starts.
void installQuitSignals();

// The signal that asked the game to end, or 0.
int quitSignal();

// The conventional exit code of a process ended by that signal (128 + its number).
inline int quitSignalExitCode() {
    return 128 + quitSignal();
}

// Forgets a received signal (for tests that raise one).
void clearQuitSignal();

}  // namespace eng
