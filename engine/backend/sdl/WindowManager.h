#pragma once
// WindowManager: what the desktop's window manager can do for the window. On X11 a full-screen
// request is a message to the window manager; with none running, or one that does not take it,
// the request changes nothing but SDL's own idea of the window's size, and the picture is drawn
// for a screen the window does not cover. Elsewhere (Wayland, other systems) the request works.
struct SDL_Window;

namespace engine {

// True when asking for full screen makes the window cover its display.
bool WindowManagerDoesFullscreen(SDL_Window* window);

}  // namespace engine
