/*
 * Two X11 callbacks feed one process-wide flag that windowLost reads: an Xlib error handler, and
 * an SDL event watch looking for DestroyNotify. watchForLostWindow installs both and names the
 * window they compare against. In a build without X11 the flag stays false.
 */
#include "engine/platform/lost_window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>

namespace eng {

namespace {

std::atomic<bool> g_lost{false};

#if defined(SDL_VIDEO_DRIVER_X11)

// Xlib's handler takes no context, so the watched window and the handler before ours are kept here.
::Window g_window = 0;
XErrorHandler g_previousHandler = nullptr;

int onXError(Display* display, XErrorEvent* error) {
    // Once the window is lost, errors about other resources are swallowed too; before that they go
    // to the earlier handler.
    if (g_lost || (g_window != 0 && error->resourceid == g_window)) {
        g_lost = true;
        return 0;
    }
    return g_previousHandler != nullptr ? g_previousHandler(display, error) : 0;
}

int onEvent(void* /*unused*/, SDL_Event* event) {
    if (event->type == SDL_SYSWMEVENT && event->syswm.msg->subsystem == SDL_SYSWM_X11) {
        const XEvent& x = event->syswm.msg->msg.x11.event;
        if (x.type == DestroyNotify && x.xdestroywindow.window == g_window) g_lost = true;
    }
    return 0;
}

#endif

}  // namespace

void watchForLostWindow([[maybe_unused]] SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    // Installed once: a second XSetErrorHandler would return onXError as its own predecessor, and
    // a forwarded error would recurse without end.
    if (g_window == 0) {
        g_previousHandler = XSetErrorHandler(onXError);
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
        SDL_AddEventWatch(onEvent, nullptr);
    }
    g_window = info.info.x11.window;
    g_lost = false;
#endif
}

bool windowLost() {
    return g_lost;
}

}  // namespace eng
