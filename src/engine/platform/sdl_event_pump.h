// Turns the SDL window's events into the director's input: the mouse acts as one finger, Escape and the
// phone back button are the back key, Home and Menu the main-screen key; resizing re-fits the view, closing the
// window (or another program destroying it) ends the game, and a minimised or hidden window is reported as away.
#pragma once

#include <optional>

#include "engine/core/key_code.h"

union SDL_Event;
struct SDL_Window;

namespace eng {

class Director;

class SdlEventPump {
public:
    // Ends the game like the close button when another program destroys `window` (on X11).
    void watchWindow(SDL_Window* window);

    // Handles every waiting event; false once the game should stop.
    bool pump(Director& director);
    // Sleeps until an event comes (and handles it), at most `timeoutMs`.
    void waitForEvent(Director& director, int timeoutMs);
    // One event; exposed so the mapping can be checked without a display.
    void handle(const SDL_Event& event, Director& director);

    // The window is minimised or hidden.
    bool isWindowAway() const { return _windowAway; }

    static std::optional<KeyCode> mapKey(int sdlKey);

private:
    void handleWindowEvent(int what, int width, int height, Director& director);

    bool _mouseDown = false;
    bool _windowAway = false;
};

}  // namespace eng
