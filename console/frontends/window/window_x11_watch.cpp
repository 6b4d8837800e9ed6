#include "frontends/window/window_x11_watch.h"

#include <SDL_syswm.h>

#include <atomic>

namespace console {

namespace {

enum class WatchedWindow { Shown, ClosedHere, Gone };

// Xlib calls its error handlers with no room for a pointer of ours, so what they need is here;
// only one window is open at a time.
std::atomic<Window> watchedWindow{0};
std::atomic<Display*> watchedDisplay{nullptr};
std::atomic<WatchedWindow> watchedState{WatchedWindow::Shown};
XErrorHandler xlibHandler = nullptr;
XIOErrorHandler xlibConnectionHandler = nullptr;
Uint32 wakeUpEvent = 0;

int handleXError(Display* display, XErrorEvent* error) {
    const bool aboutTheWindow = error->resourceid == watchedWindow.load() &&
                                (error->error_code == BadWindow || error->error_code == BadDrawable);
    if (!aboutTheWindow) return xlibHandler != nullptr ? xlibHandler(display, error) : 0;
    // A window that is there answers no request with either error, so someone else destroyed it.
    if (watchedState.load() == WatchedWindow::Shown) watchedState = WatchedWindow::Gone;
    return 0;
}

// SDL hides a window before it destroys it and waits until the server says it is unmapped; of a
// window that is gone no word comes, so the watch puts that word in SDL's queue itself.
void tellSdlOfTheUnmapping(Display* display) {
    XEvent unmapped{};
    unmapped.xunmap.type = UnmapNotify;
    unmapped.xunmap.display = display;
    unmapped.xunmap.event = watchedWindow.load();
    unmapped.xunmap.window = watchedWindow.load();
    XPutBackEvent(display, &unmapped);
}

// Xlib's own handler says that the connection broke; of the window's connection the program
// says it the way it says a destroyed window.
int handleLostConnection(Display* display) {
    if (display != watchedDisplay.load() && xlibConnectionHandler != nullptr)
        return xlibConnectionHandler(display);
    return 0;
}

// Called instead of exit(1) once the window's connection has broken. Every call of Xlib on it
// returns from now on without waiting, but SDL's wait for an event would go round without end;
// an event of the watch's own ends it.
void carryOnWithoutTheConnection(Display* display, void*) {
    if (watchedState.exchange(WatchedWindow::Gone) == WatchedWindow::Gone) return;
    // The connection may break as the window is being closed, when SDL waits for that word.
    tellSdlOfTheUnmapping(display);
    SDL_Event event{};
    event.type = wakeUpEvent;
    SDL_PushEvent(&event);
}

}  // namespace

void WindowX11Watch::start() {
    if (handling_) return;
    watchedWindow = 0;
    watchedDisplay = nullptr;
    watchedState = WatchedWindow::Shown;
    xlibHandler = XSetErrorHandler(handleXError);
    xlibConnectionHandler = XSetIOErrorHandler(handleLostConnection);
    handling_ = true;
}

void WindowX11Watch::watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!handling_ || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return;
    if (wakeUpEvent == 0) wakeUpEvent = SDL_RegisterEvents(1);
    if (wakeUpEvent == Uint32(-1)) return;
    display_ = info.info.x11.display;
    watchedWindow = info.info.x11.window;
    watchedDisplay = display_;
    XSetIOErrorExitHandler(display_, carryOnWithoutTheConnection, nullptr);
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
    if (!watching_) return;
    if (watchedState.load() == WatchedWindow::Shown) {
        watchedState = WatchedWindow::ClosedHere;
        return;
    }
    if (watchedState.load() == WatchedWindow::Gone) tellSdlOfTheUnmapping(display_);
}

void WindowX11Watch::stop() {
    if (!handling_) return;
    XSetErrorHandler(xlibHandler);
    XSetIOErrorHandler(xlibConnectionHandler);
    xlibHandler = nullptr;
    xlibConnectionHandler = nullptr;
    watchedWindow = 0;
    watchedDisplay = nullptr;
    display_ = nullptr;
    handling_ = false;
    watching_ = false;
}

}  // namespace console
