// Turns the SDL window's events into the director's input: the mouse acts as one finger, Escape and the
// phone back button are the back key, Home and Menu the main-screen key; resizing re-fits the design
// resolution and closing the window ends the game.
#pragma once

#include <optional>

#include "engine/core/key_code.h"

union SDL_Event;

namespace eng {

class Director;

class SdlEventPump {
public:
    // Handles every waiting event; false once the game should stop.
    bool pump(Director& director);
    // One event; exposed so the mapping can be checked without a display.
    void handle(const SDL_Event& event, Director& director);

    static std::optional<KeyCode> mapKey(int sdlKey);

private:
    bool _mouseDown = false;
};

}  // namespace eng
