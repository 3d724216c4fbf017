/*
 * Finds out whether a full-screen request will be honoured. On X11 it reads two properties of the
 * root window: one shows that a manager is present, the other lists what it supports. For other
 * systems, or when SDL cannot tell, the answer is true.
 */
#include "engine/backend/sdl/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if VELLOMIR_HAS_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace engine {
namespace {

#if VELLOMIR_HAS_X11
// An EWMH window manager names its check window on the root and lists the states it supports.
bool X11ManagerDoesFullscreen(Display* display) {
    Window root = DefaultRootWindow(display);
    // True asks for existing atoms only: None means no client has ever used the name on this
    // display, so no manager can have announced it.
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    if (check == None || supported == None || fullscreen == None) return false;

    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    bool hasManager = XGetWindowProperty(display, root, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &remaining, &data) == Success &&
                      type == XA_WINDOW && count == 1;
    if (data) XFree(data);
    if (!hasManager) return false;

    data = nullptr;
    bool listed = false;
    if (XGetWindowProperty(display, root, supported, 0, 4096, False, XA_ATOM, &type, &format, &count, &remaining, &data) == Success &&
        type == XA_ATOM && data) {
        // Xlib hands 32-bit items over as an array of longs, even where a long has 64 bits, so
        // reading them as Atom is right and as uint32_t would not be.
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !listed; ++i) listed = atoms[i] == fullscreen;
    }
    if (data) XFree(data);
    return listed;
}
#endif

}  // namespace

bool WindowManagerDoesFullscreen(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL fills the structure only when the caller has set the version it was compiled with.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info)) return true;
#if VELLOMIR_HAS_X11
    if (info.subsystem == SDL_SYSWM_X11) return X11ManagerDoesFullscreen(info.info.x11.display);
#endif
    return true;
}

}  // namespace engine
