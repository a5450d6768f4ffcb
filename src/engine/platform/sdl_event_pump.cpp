/*
 * Drains SDL's queue on the caller's thread and turns events into calls on the director. Both pump
 * and waitForEvent pass what they take to handle, which hands window events on to
 * handleWindowEvent. Two flags carry state between events: whether the mouse finger is down, and
 * whether the window is away. Quit signals and a lost window are not queue events here, so pump
 * asks for them separately.
 */
#include "engine/platform/sdl_event_pump.h"

#include <SDL.h>

#include "engine/core/director.h"
#include "engine/platform/device.h"
#include "engine/platform/lost_window.h"
#include "engine/platform/quit_signals.h"

namespace eng {

namespace {

// The single finger the mouse stands for.
constexpr int MOUSE_TOUCH_ID = 0;

// SDL reports the mouse in window coordinates; the director converts them to design coordinates
// before the touch is dispatched.
void mouseTouch(Director& director, EventDispatcher::TouchPhase phase, int x, int y) {
    director.handleTouch(phase, MOUSE_TOUCH_ID,
                         director.windowToDesign({static_cast<float>(x), static_cast<float>(y)}));
}

}  // namespace

std::optional<KeyCode> SdlEventPump::mapKey(int sdlKey) {
    switch (sdlKey) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Back;
        case SDLK_HOME:
        case SDLK_AC_HOME:
        case SDLK_MENU:
            return KeyCode::Home;
        default:
            return std::nullopt;
    }
}

void SdlEventPump::watchWindow(SDL_Window* window) {
    watchForLostWindow(window);
}

bool SdlEventPump::pump(Director& director) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handle(event, director);
    }
    // Asked after the queue is drained, since a destroyed window may be noticed only while SDL
    // gathers its events.
    if (quitSignal() != 0 || windowLost()) {
        director.end();
    }
    return !director.isEnded();
}

// Takes one event at most and does not look at quit signals or the lost window, so the loop must
// still call pump to notice those and to empty the queue.
void SdlEventPump::waitForEvent(Director& director, int timeoutMs) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeoutMs) != 0) {
        handle(event, director);
    }
}

void SdlEventPump::handleWindowEvent(int what, int width, int height, Director& director) {
    switch (what) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            const Size size{static_cast<float>(width), static_cast<float>(height)};
            Device::getInstance().setWindowSize(size);
            director.resizeFrame(size);
            break;
        }
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button may be released where this window never hears of it, so the touch is
            // cancelled now. With the flag cleared, a late button-up is ignored instead of ending
            // a touch that no longer exists.
            if (_mouseDown) {
                _mouseDown = false;
                director.cancelAllTouches();
            }
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            _windowAway = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            _windowAway = false;
            break;
        default:
            break;
    }
}

void SdlEventPump::handle(const SDL_Event& event, Director& director) {
    using Phase = EventDispatcher::TouchPhase;
    switch (event.type) {
        case SDL_QUIT:
            director.end();
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window.event, event.window.data1, event.window.data2, director);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The flag keeps the phases in order: one Began, then Moved while held, then one
            // Ended. Motion without a press is dropped.
            if (event.button.button == SDL_BUTTON_LEFT && !_mouseDown) {
                _mouseDown = true;
                mouseTouch(director, Phase::Began, event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (_mouseDown) {
                mouseTouch(director, Phase::Moved, event.motion.x, event.motion.y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && _mouseDown) {
                _mouseDown = false;
                mouseTouch(director, Phase::Ended, event.button.x, event.button.y);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat of a held key is dropped, so the director hears one press and one
            // release.
            if (event.key.repeat == 0) {
                if (const auto key = mapKey(event.key.keysym.sym)) {
                    director.handleKey(*key, event.type == SDL_KEYDOWN);
                }
            }
            break;
        default:
            break;
    }
}

}  // namespace eng
