#include "frontends/window/window_x11_watch.h"

#include <SDL_syswm.h>

#include <atomic>

namespace console {

namespace {

enum class WatchedWindow { Shown, ClosedHere, Gone };

// Xlib calls its error handler with no room for a pointer of ours, so what it needs is here;
// only one window is open at a time.
std::atomic<Window> watchedWindow{0};
std::atomic<WatchedWindow> watchedState{WatchedWindow::Shown};
XErrorHandler xlibHandler = nullptr;

int handleXError(Display* display, XErrorEvent* error) {
    const bool aboutTheWindow = error->resourceid == watchedWindow.load() &&
                                (error->error_code == BadWindow || error->error_code == BadDrawable);
    if (!aboutTheWindow) return xlibHandler != nullptr ? xlibHandler(display, error) : 0;
    // A window that is there answers no request with either error, so someone else destroyed it.
    if (watchedState.load() == WatchedWindow::Shown) watchedState = WatchedWindow::Gone;
    return 0;
}

}  // namespace

void WindowX11Watch::start() {
    if (handling_) return;
    watchedWindow = 0;
    watchedState = WatchedWindow::Shown;
    xlibHandler = XSetErrorHandler(handleXError);
    handling_ = true;
}

void WindowX11Watch::watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!handling_ || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return;
    watchedWindow = info.info.x11.window;
    // The window's destruction comes as an X event, which SDL passes on only when asked.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    watching_ = true;
}

void WindowX11Watch::note(const SDL_SysWMmsg* message) {
    if (!watching_ || message == nullptr || message->subsystem != SDL_SYSWM_X11) return;
    const XEvent& event = message->msg.x11.event;
    if (event.type == DestroyNotify && event.xdestroywindow.window == watchedWindow.load() &&
        watchedState.load() == WatchedWindow::Shown)
        watchedState = WatchedWindow::Gone;
}

bool WindowX11Watch::gone() const { return watching_ && watchedState.load() == WatchedWindow::Gone; }

void WindowX11Watch::closing() {
    if (watching_ && watchedState.load() == WatchedWindow::Shown) watchedState = WatchedWindow::ClosedHere;
}

void WindowX11Watch::stop() {
    if (!handling_) return;
    XSetErrorHandler(xlibHandler);
    xlibHandler = nullptr;
    watchedWindow = 0;
    handling_ = false;
    watching_ = false;
}

}  // namespace console
