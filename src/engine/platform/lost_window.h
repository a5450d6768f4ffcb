// A window that another program destroys (a script, a task manager) must end the game the way its close button
// does. On X11 the window's next request would otherwise fail with BadWindow, and Xlib's default answer to an
// error is to print it and exit the process with code 1, in the middle of a frame.
#pragma once

struct SDL_Window;

namespace eng {

// Starts watching `window`: its destruction, and the errors of the requests that still name it, are taken as
// the window being closed. Does nothing where the window is not an X11 one. The watch stays for the process, as
// the window's last requests fail only while SDL shuts down.
void watchForLostWindow(SDL_Window* window);

// The watched window was destroyed by someone else.
bool windowLost();

}  // namespace eng
