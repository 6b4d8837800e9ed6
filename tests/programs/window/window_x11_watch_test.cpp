// The window's watch over its own X errors, on a bare Xvfb, with a second client of the test's
// own. Each case runs in a child process, since an error left to Xlib ends the process.
#include "frontends/window/window_x11_watch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "desktop_session.h"

// Last: Xlib's macros, such as None, would clash with names in the headers above.
#include <SDL_syswm.h>

namespace programs {
namespace {

// What the child tells by its exit status.
enum Outcome : int { WindowThere = 0, WindowGone = 10, NoWindow = 20 };

struct Watched {
    SDL_Window* window = nullptr;
    Display* display = nullptr;  // SDL's connection
    Window id = 0;
};

// In the child: a window of SDL's on the display, watched, and a second connection, as another
// client has or as SDL's own second connection for its wake-ups is.
[[noreturn]] void runWatched(
    const std::string& display,
    const std::function<void(console::WindowX11Watch&, Watched&, Display* other)>& then) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    console::WindowX11Watch watch;
    watch.start();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) std::_Exit(NoWindow);
    Watched watched;
    // Never shown, so that nothing but the destruction itself tells of it.
    watched.window = SDL_CreateWindow("watched", 0, 0, 320, 240, SDL_WINDOW_HIDDEN);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    Display* other = XOpenDisplay(display.c_str());
    if (watched.window == nullptr || SDL_GetWindowWMInfo(watched.window, &info) != SDL_TRUE ||
        other == nullptr)
        std::_Exit(NoWindow);
    watched.display = info.info.x11.display;
    watched.id = info.info.x11.window;
    watch.watch(watched.window);
    // SDL's own requests of the window's making are done before anything happens to it.
    XSync(watched.display, False);
    then(watch, watched, other);
    std::_Exit(watch.gone() ? WindowGone : WindowThere);
}

// Takes events until the server's word of the window's destruction has come. They are polled
// rather than waited for: SDL's wait sends its own window a wake-up, whose error would tell too.
void takeEventsUntilGone(console::WindowX11Watch& watch) {
    SDL_Event event;
    for (int attempt = 0; attempt < 500 && !watch.gone(); ++attempt) {
        while (SDL_PollEvent(&event))
            if (event.type == SDL_SYSWMEVENT) watch.note(event.syswm.msg);
        if (!watch.gone()) SDL_Delay(10);
    }
}

void wakeUp(Display* connection, Window window) {
    XClientMessageEvent message{};
    message.type = ClientMessage;
    message.window = window;
    message.format = 8;
    message.message_type = XInternAtom(connection, "WAKE_UP", False);
    XSendEvent(connection, window, False, NoEventMask, reinterpret_cast<XEvent*>(&message));
    XSync(connection, False);
}

TEST_F(DesktopTest, TheWindowsOwnXErrorsTellWhetherItIsGoneAndEndNothing) {
    struct Case {
        const char* what;
        std::function<void(console::WindowX11Watch&, Watched&, Display* other)> then;
        int outcome;
    };
    const std::vector<Case> cases = {
        {"closed here for the next program, then a wake-up on the other connection comes late",
         [](console::WindowX11Watch& watch, Watched& watched, Display* other) {
             watch.closing();
             SDL_DestroyWindow(watched.window);
             XSync(watched.display, False);
             wakeUp(other, watched.id);
         },
         WindowThere},
        {"destroyed by another client, then drawn on",
         [](console::WindowX11Watch&, Watched& watched, Display* other) {
             XDestroyWindow(other, watched.id);
             XSync(other, False);
             SDL_SetWindowTitle(watched.window, "drawn on");
             XSync(watched.display, False);
         },
         WindowGone},
        {"destroyed by another client, told by the server",
         [](console::WindowX11Watch& watch, Watched& watched, Display* other) {
             XDestroyWindow(other, watched.id);
             XSync(other, False);
             takeEventsUntilGone(watch);
         },
         WindowGone},
    };
    for (const Case& c : cases)
        EXPECT_EXIT(runWatched(display_, c.then), ::testing::ExitedWithCode(c.outcome), "") << c.what;
}

}  // namespace
}  // namespace programs
