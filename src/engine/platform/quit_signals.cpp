#include "engine/platform/quit_signals.h"

#include <SDL.h>

#include <csignal>

namespace eng {

namespace {

volatile std::sig_atomic_t g_received = 0;

void onQuitSignal(int number) {
    g_received = number;
}

}  // namespace

void installQuitSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a script being read from a terminal stops reading at once.
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int quitSignal() {
    return g_received;
}

void clearQuitSignal() {
    g_received = 0;
}

}  // namespace eng
