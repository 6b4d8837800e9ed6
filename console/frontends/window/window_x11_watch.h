// On X, errors about the program's own window that need not end the program. Another client
// may destroy the window (as a window closing tool does) or cut the window's connection (as a
// tool that kills a client by its window does); and SDL sends wake-ups to its own window over a
// second connection, which can reach the server after the window was closed here, just before a
// chained program starts. Xlib's answer to each is to end the program with status 1. The watch
// turns the first two into a window that is gone and ignores the third; every other error goes
// to Xlib's handler as before.
#pragma once

#define SDL_MAIN_HANDLED
#include <SDL.h>

struct _XDisplay;  // Xlib's Display, whose header would bring its macros here

namespace console {

class WindowX11Watch {
public:
    WindowX11Watch() = default;
    WindowX11Watch(const WindowX11Watch&) = delete;
    WindowX11Watch& operator=(const WindowX11Watch&) = delete;
    ~WindowX11Watch() { stop(); }

    // Takes the errors over, before SDL opens the display: SDL puts back the handler it found
    // there before it closes its connections, and the late errors come as they close.
    void start();
    // Watches the window and its connection from now on; nothing happens where it is not on X.
    void watch(SDL_Window* window);
    // Takes a window-system event: the window's destruction is one.
    void note(const SDL_SysWMmsg* message);
    // True once the window was destroyed by someone else, or its connection was cut.
    bool gone() const;
    // The window is about to be destroyed here: errors about it are late ones from now on, and
    // SDL, which waits to hear that a window it destroys is unmapped, hears it of one that is gone.
    void closing();
    // After SDL has let go of the display: Xlib's handler is back.
    void stop();

private:
    bool handling_ = false;
    bool watching_ = false;
    _XDisplay* display_ = nullptr;  // SDL's connection
};

}  // namespace console
